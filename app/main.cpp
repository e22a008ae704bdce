/*
 * Hands the process to Main, whose result becomes the exit status.
 */
#include "app/Startup.h"

int main()
{
    return Main();
}
