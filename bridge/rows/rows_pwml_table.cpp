// Script rows of PWMLTable, a grid of marked-up text cells.
#include "bridge/method_registry.h"
#include "chart/pwml_table.h"
#include "chart/text_box.h"

namespace ulm {

// Binds the table's editing, styling and measuring operations to script names. Columns and rows
// have matching sets of rows here, from insert and append to count, style and size, so a change to
// one side usually has a counterpart on the other. The block has no create or destroy row.
void registerPWMLTableRows() {
    addMethod<PWMLTable>("PWMLTable.setPos", &PWMLTable::setPos);
    addMethod<PWMLTable>("PWMLTable.insertCol", &PWMLTable::insertCol);
    addMethod<PWMLTable>("PWMLTable.appendCol", &PWMLTable::appendCol);
    addMethod<PWMLTable>("PWMLTable.getColCount", &PWMLTable::getColCount);
    addMethod<PWMLTable>("PWMLTable.insertRow", &PWMLTable::insertRow);
    addMethod<PWMLTable>("PWMLTable.appendRow", &PWMLTable::appendRow);
    addMethod<PWMLTable>("PWMLTable.getRowCount", &PWMLTable::getRowCount);
    addMethod<PWMLTable>("PWMLTable.setText", &PWMLTable::setText);
    addMethod<PWMLTable>("PWMLTable.setCell", &PWMLTable::setCell);
    addMethod<PWMLTable>("PWMLTable.getCell", &PWMLTable::getCell);
    addMethod<PWMLTable>("PWMLTable.getColStyle", &PWMLTable::getColStyle);
    addMethod<PWMLTable>("PWMLTable.getRowStyle", &PWMLTable::getRowStyle);
    addMethod<PWMLTable>("PWMLTable.getStyle", &PWMLTable::getStyle);
    // Standing before the size getters only sets the order of registration; it does not run a
    // layout. That happens when a script calls this row.
    addMethod<PWMLTable>("PWMLTable.layout", &PWMLTable::layout);
    addMethod<PWMLTable>("PWMLTable.getColWidth", &PWMLTable::getColWidth);
    addMethod<PWMLTable>("PWMLTable.getRowHeight", &PWMLTable::getRowHeight);
    addMethod<PWMLTable>("PWMLTable.getWidth", &PWMLTable::getWidth);
    addMethod<PWMLTable>("PWMLTable.getHeight", &PWMLTable::getHeight);
}

}  // namespace ulm
