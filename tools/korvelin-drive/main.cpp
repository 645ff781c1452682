/*
 * Hands the command line and the program's entry function to the headless driver, whose result is
 * the exit code.
 */
#include "app/program_main.h"
#include "platform/headless/drive.h"

int main(int argc, char** argv) {
    return headless::RunDrive(argc, argv, korvelin::ProgramMain);
}
