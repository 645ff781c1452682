#include "app/program_main.h"
#include "platform/web/web_front_end.h"

// The page's script keeps C: in /c, its files restored from the browser's storage before the
// program starts.
int main(int argc, char** argv) {
    return webfe::RunInPage(argc, argv, "/c", korvelin::ProgramMain);
}
