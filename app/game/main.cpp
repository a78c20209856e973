/*
 * Parses the arguments, runs the game and sets the exit status: 0 after help or version text, 2
 * for refused arguments or an invalid_argument from the game, otherwise what run() returns.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/game/game_app.h"
#include "app/game/game_options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::string help;
    std::optional<lr::GameOptions> options = lr::parseGameOptions(args, error, help);
    if (!options) {
        // Filled help marks a request, not a mistake.
        if (!help.empty()) {
            std::cout << help;
            return 0;
        }
        std::cerr << "lanerider: " << error << "\n";
        return 2;
    }
    try {
        lr::GameApp app(std::move(*options));
        return app.run();
    } catch (const std::invalid_argument& e) {
        std::cerr << "lanerider: " << e.what() << "\n";
        return 2;
    }
}
