#pragma once
// Spaces and tabs off both ends of a name or value of a settings file: a no-break space is part of a value,
// as it always was in these files. The reader and the document trim alike with this one function.

#include <QStringView>

QStringView TrimBlanks(QStringView s);
