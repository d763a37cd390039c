#include "shell/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace lirawen {

void installTranslation(const QLocale& locale) {
    // Kept for the whole run: an application object made again takes the same one.
    static QTranslator translator;
    static QLocale loaded(QLocale::C);
    if (locale != loaded) {
        loaded = locale;
        // A load that finds nothing leaves the translator empty: English is the program's own
        // language, and needs no file.
        static_cast<void>(translator.load(locale, QStringLiteral("lirawen"), QStringLiteral("_"),
                                          QStringLiteral(":/i18n")));
    }
    if (!translator.isEmpty()) QCoreApplication::installTranslator(&translator);
}

}  // namespace lirawen
