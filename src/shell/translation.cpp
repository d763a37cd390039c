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
        // The user's languages in their order of preference: English, the program's own
        // language, needs no file and ends the search, so "en:fil" reads English. A load that
        // finds nothing leaves the translator empty.
        static_cast<void>(translator.load(QString()));
        for (QString language : locale.uiLanguages()) {
            if (QLocale(language).language() == QLocale::English) break;
            if (translator.load(QStringLiteral("lirawen_") + language.replace(u'-', u'_'),
                                QStringLiteral(":/i18n")))
                break;
        }
    }
    if (!translator.isEmpty()) QCoreApplication::installTranslator(&translator);
}

}  // namespace lirawen
