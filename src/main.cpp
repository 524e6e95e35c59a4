/*
 * Hands the process arguments to runKalembrite and returns its exit code.
 */
#include "ui/kalembrite_run.h"

int main(int argc, char* argv[])
{
    return runKalembrite(argc, argv);
}
