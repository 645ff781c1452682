/*
 * Runs the program in a window by handing its main function to the SDL front end.
 */
#include "app/program_main.h"
#include "platform/sdl/window_front_end.h"

int main(int argc, char** argv) {
    return sdlfe::RunWindowed(argc, argv, korvelin::ProgramMain);
}
