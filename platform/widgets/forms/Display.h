#pragma once

/// Makes the start of the application end with one clear line and a failure status if there is no display to be had,
/// where Qt would abort. It holds for as long as it lives.
class TDisplayCheck {
public:
    explicit TDisplayCheck(const char* programName);
    ~TDisplayCheck();
};
