/*
 * Runs the program: reads the options, opens the window, starts the game and turns an exception
 * into a message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "app/client.h"
#include "app/options.h"
#include "core/settings.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    if (const auto exitCode = hb::ReadOptions({argv + 1, argv + argc}, std::cout, std::cerr)) return *exitCode;
    try {
        const hb::WindowSize size = hb::ParseWindowSize(hb::settings::size.value).value();
        hb::Application application({.width = size.width, .height = size.height});
        // Declared after the application, so it is destroyed first.
        const hb::Client client;
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "hullbreak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
