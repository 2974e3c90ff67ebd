"""ADO's data type numbers (DataTypeEnum), named once for the runner: the
field types the ODBC provider gives the driver's SQL types, and the
parameter types a page gives CreateParameter."""

adEmpty = 0
adSmallInt = 2
adInteger = 3
adSingle = 4
adDouble = 5
adCurrency = 6
adDate = 7
adBSTR = 8
adBoolean = 11
adDecimal = 14
adTinyInt = 16
adUnsignedTinyInt = 17
adUnsignedSmallInt = 18
adUnsignedInt = 19
adBigInt = 20
adUnsignedBigInt = 21
adBinary = 128
adChar = 129
adWChar = 130
adNumeric = 131
adDBDate = 133
adDBTime = 134
adDBTimeStamp = 135
adVarChar = 200
adLongVarChar = 201
adVarWChar = 202
adLongVarWChar = 203
adVarBinary = 204
adLongVarBinary = 205

INTEGERS = (adTinyInt, adSmallInt, adInteger, adBigInt, adUnsignedTinyInt, adUnsignedSmallInt, adUnsignedInt,
            adUnsignedBigInt)
DECIMALS = (adDecimal, adNumeric)
TEXTS = (adBSTR, adChar, adWChar, adVarChar, adLongVarChar, adVarWChar, adLongVarWChar)
BYTES = (adBinary, adVarBinary, adLongVarBinary)
MOMENTS = (adDate, adDBDate, adDBTime, adDBTimeStamp)

# Each integer type's range, as ADO checks a value given it.
INTEGER_RANGE = {
    adTinyInt: (-2 ** 7, 2 ** 7 - 1), adSmallInt: (-2 ** 15, 2 ** 15 - 1), adInteger: (-2 ** 31, 2 ** 31 - 1),
    adBigInt: (-2 ** 63, 2 ** 63 - 1), adUnsignedTinyInt: (0, 2 ** 8 - 1), adUnsignedSmallInt: (0, 2 ** 16 - 1),
    adUnsignedInt: (0, 2 ** 32 - 1), adUnsignedBigInt: (0, 2 ** 64 - 1),
}

# The digits of a field's Precision where the type fixes it.
PRECISION = {adTinyInt: 3, adUnsignedTinyInt: 3, adSmallInt: 5, adUnsignedSmallInt: 5, adInteger: 10,
             adUnsignedInt: 10, adBigInt: 19, adUnsignedBigInt: 20, adSingle: 7, adDouble: 15}
