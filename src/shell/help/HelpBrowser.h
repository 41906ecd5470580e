#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// Shows the help pages: qthelp:// addresses (and the style sheets and
// pictures the pages name) are read from the help collection.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QHelpEngineCore *engine, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore *m_engine;
};
