#pragma once

#include <QStringList>

#include "order/order.h"

// The order file: one value per line at fixed positions. Line 2 holds N, the number of note lines
// that follow the comment; every later position depends on it. Then the customer block, the
// per-type and product counts, the three features and one block of 39 lines per system.

// The lines of the order's file. The order is not changed.
QStringList WriteOrderLines(const TOrder& order);

// Replaces the whole order with what the lines say. Nothing is validated: missing lines read as
// empty texts and zero values.
void ReadOrderLines(TOrder& order, const QStringList& lines);

// Whether the lines have exactly the form WriteOrderLines gives: 35 + N + 39·S lines, every integer
// and flag a plain number (flags 0 or 1), N 0..10, every system count 0..15 and their sum at most 15,
// every text of a system block within its field. Returns the first line that departs from it and why,
// in Russian ("строка 3 (число строк примечаний): ..."; lines counted from 1), or an empty text.
// ReadOrderLines does not ask for this: it reads any text.
QString OrderFormProblem(const QStringList& lines);
