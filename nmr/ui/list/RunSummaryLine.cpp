/*
 * Builds the hidden summary label in the list panel; Show fills it with the counts and an Undo
 * link that calls onUndo when one is set.
 */
#include "ui/list/RunSummaryLine.h"
#include "platform/Translate.h"

#include <QBoxLayout>

RunSummaryLine::RunSummaryLine(QWidget& listPanel, QWidget& bottomBar) : Drawing::CODLabel(QString(), &listPanel)
{
    setObjectName(QStringLiteral("runSummary"));
    setContentsMargins(4, 3, 4, 3);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    hide();
    if (auto* layout = qobject_cast<QBoxLayout*>(listPanel.layout()))
        layout->insertWidget(std::max(layout->indexOf(&bottomBar), 0), this);
    connect(this, &QLabel::linkActivated, this, [this] {
        if (onUndo)
            onUndo();
    });
}

QString RunSummaryLine::SummaryText(int renamed, int skipped)
{
    return Tr("%1 renamed, %2 skipped.").arg(renamed).arg(skipped);
}

void RunSummaryLine::Show(int renamed, int skipped)
{
    // Escaped because the label is rich text; only the link is markup.
    setText(SummaryText(renamed, skipped).toHtmlEscaped() + QStringLiteral(" <a href=\"undo\">") + Tr("Undo").toHtmlEscaped()
            + QStringLiteral("</a>"));
    show();
}
