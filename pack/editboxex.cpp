#include "pack/editboxex.h"

EditboxEx::EditboxEx(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &EditboxEx::contentChanged);
}
