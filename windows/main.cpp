#include "Product.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/forms/Display.h"
#include "windows/Program.h"

int main(int argc, char** argv)
{
    std::optional<TDisplayCheck> displayCheck(Product::name);
    // The program takes no options, and so Qt gets none either.
    argc = 1;
    TApplication application(argc, argv);
    displayCheck.reset();

    bool ran = false;
    guarded([&] {
        initializeProgram(application);
        application.Run();
        ran = true;
    });
    const int exitCode = ran ? EXIT_SUCCESS : EXIT_FAILURE;
    finalizeProgram(application, exitCode);
    return exitCode;
}
