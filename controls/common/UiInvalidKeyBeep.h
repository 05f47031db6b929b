#pragma once

/// What a control that refuses keys does then: it beeps, unless it is told to keep quiet.
class TUiInvalidKeyBeep {
public:
    bool BeepOnInvalidKey() const { return m_beepOnInvalidKey; }
    void SetBeepOnInvalidKey(bool on) { m_beepOnInvalidKey = on; }

protected:
    /// For a refused key, or a search that found nothing.
    void InvalidKeyPressed() const;

private:
    bool m_beepOnInvalidKey = true;
};
