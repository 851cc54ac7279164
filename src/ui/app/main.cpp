/*
 * Hands the process's arguments to RunApplication and exits with its result.
 */
#include "ui/app/Start.h"

int main(int argc, char* argv[]) {
    return an1x::ui::RunApplication(argc, argv);
}
