/*
 * Declares the stored image tag pattern, shown in the Pattern control.
 */
#include "actions/tags/AddTagsSettings.h"

CAddTagsSettings::CAddTagsSettings(int actionId) : CActionSettings(actionId)
{
    String(Suffix(QStringLiteral("Pattern")), pattern).Control(Pattern);
}
