#pragma once

#include <QByteArray>

struct TPWReturn {
    QByteArray scrambled;
    QByteArray key;
};

// RC4 under a key text: it keeps a stored password from a casual look, no more. The result has the input's length.

TPWReturn scramblePassword(const QByteArray& password, const QByteArray& key);
QByteArray unscramblePassword(const QByteArray& stored, const QByteArray& key);
