#pragma once

#include "core/network/HttpClient.h"

/// Downloads the setup program over https into the user's own folder below the temporary one, and starts it. Anything
/// short of a complete, non-empty body raises, and leaves no file behind.
void downloadAndStartSetup(THttpClient& http);
