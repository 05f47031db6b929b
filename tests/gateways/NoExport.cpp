#include <QtGlobal>

extern "C" Q_DECL_EXPORT void somethingElse() {}
