"""The ASP runner's value marshalling, without Wine: a fetched value as the
prelude hands it to VBScript (its letter: what VBScript makes of it), a
field's ADO type for the driver's SQL type, and a Command's parameter
bound by its ADO type as ADO binds it."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "asp"))

import ado_types as ado  # noqa: E402
import database  # noqa: E402
import odbc  # noqa: E402
from parameters import BadDefinition, Bound, WrongType, bound  # noqa: E402


class FetchedValues(unittest.TestCase):
    def test_a_value_reaches_vbscript_as_ado_hands_it(self):
        # (value as fetched, its ADO type, the prelude's form)
        cases = [
            (None, ado.adInteger, "N"),
            (None, ado.adVarWChar, "N"),
            # Integers: a Long where it holds them, a Double while exact,
            # else the digits (VBScript has no 8-byte integer).
            (2147483647, ado.adInteger, "I2147483647"),
            (-2147483648, ado.adBigInt, "I-2147483648"),
            (2147483648, ado.adUnsignedInt, "F2147483648"),
            (2 ** 53 - 1, ado.adBigInt, "F9007199254740991"),
            (-(2 ** 53) + 1, ado.adBigInt, "F-9007199254740991"),
            (2 ** 53, ado.adBigInt, "S9007199254740992"),
            (2 ** 64 - 1, ado.adUnsignedBigInt, "S18446744073709551615"),
            (-(2 ** 63), ado.adBigInt, "S-9223372036854775808"),
            (1, ado.adBoolean, "B1"),
            (0, ado.adBoolean, "B0"),
            # A Double's every digit; a Single as its own.
            (0.30000000000000004, ado.adDouble, "F0.30000000000000004"),
            (1e300, ado.adDouble, "F1e+300"),
            (-0.0, ado.adDouble, "F-0.0"),
            (0.5, ado.adSingle, "G0.5"),
            # A DECIMAL: a Currency where that is exact, else its digits;
            # no trailing zeros (as a Decimal shows).
            ("12.50", ado.adNumeric, "C12.5"),
            ("-0.10", ado.adNumeric, "C-0.1"),
            ("100", ado.adNumeric, "C100"),
            ("0.12345", ado.adNumeric, "S0.12345"),
            ("123456789012345.1234", ado.adNumeric, "S123456789012345.1234"),
            ("900719925473.9999", ado.adNumeric, "C900719925473.9999"),
            ("900719925474.0000", ado.adNumeric, "S900719925474"),
            # Moments as the day, its time, or both.
            (odbc.Timestamp(2024, 3, 5, 0, 0, 0, 0), ado.adDBDate, "D2024-03-05"),
            (odbc.Timestamp(1850, 6, 1, 18, 0, 7, 0), ado.adDBTimeStamp, "D1850-06-01 18:00:07"),
            (odbc.Time(13, 45, 7), ado.adDBTime, "T13:45:07"),
            # Bytes as hex; text whole, the bridge's own separators escaped.
            (b"\x00\xff\r\n", ado.adVarBinary, "X00FF0D0A"),
            (b"", ado.adBinary, "X"),
            ("\u00d8l og \u00da \u05d8 end", ado.adVarWChar, "S\u00d8l og \u00da \u05d8 end"),
            ("a\x01b\x02c", ado.adLongVarWChar, "Sa\x02ab\x02bc"),
            ("", ado.adVarWChar, "S"),
        ]
        for value, kind, cell in cases:
            with self.subTest(value=value, kind=kind):
                self.assertEqual(database._cell(value, kind), cell)

    def test_a_field_has_the_type_adodb_gives_the_drivers_sql_type(self):
        # (SQL type, unsigned, size, digits: the field's Type, DefinedSize,
        # Precision, NumericScale)
        cases = [
            (odbc.SQL_INTEGER, False, 10, 0, (ado.adInteger, 4, 10, 0)),
            (odbc.SQL_INTEGER, True, 10, 0, (ado.adUnsignedInt, 4, 10, 0)),
            (odbc.SQL_TINYINT, False, 3, 0, (ado.adTinyInt, 1, 3, 0)),
            (odbc.SQL_BIGINT, True, 20, 0, (ado.adUnsignedBigInt, 8, 20, 0)),
            (odbc.SQL_DECIMAL, False, 8, 2, (ado.adNumeric, 19, 8, 2)),
            (odbc.SQL_DOUBLE, False, 15, 0, (ado.adDouble, 8, 15, 0)),
            (odbc.SQL_BIT, False, 1, 0, (ado.adBoolean, 2, 0, 0)),
            (odbc.SQL_TYPE_TIME, False, 8, 0, (ado.adDBTime, 6, 0, 0)),
            # Text is described narrow on the runner's path, wide on a host's.
            (odbc.SQL_VARCHAR, False, 40, 0, (ado.adVarWChar, 40, 0, 0)),
            (odbc.SQL_WVARCHAR, False, 40, 0, (ado.adVarWChar, 40, 0, 0)),
            (odbc.SQL_CHAR, False, 3, 0, (ado.adWChar, 3, 0, 0)),
            (odbc.SQL_LONGVARCHAR, False, 65535, 0, (ado.adLongVarWChar, 65535, 0, 0)),
            (odbc.SQL_BINARY, False, 16, 0, (ado.adBinary, 16, 0, 0)),
            (odbc.SQL_LONGVARBINARY, False, 65535, 0, (ado.adLongVarBinary, 65535, 0, 0)),
        ]
        for sql_type, unsigned, size, digits, field in cases:
            with self.subTest(sql_type=sql_type, unsigned=unsigned):
                column = odbc.Column("c", sql_type, size, digits, unsigned, "", "", "")
                self.assertEqual(database._ado_field(column), field)


class ClipString(unittest.TestCase):
    """Recordset.GetString(adClipString, ...) of a statement's answer."""

    @staticmethod
    def answer(rows):
        header = ["R", "2", str(len(rows)), "-1"]
        for name in ("v", "t"):
            header += [name, str(ado.adVarWChar), "40", "0", "0", "", name, "0"]
        return database.SEP.join(header + [cell for row in rows for cell in row])

    def test_rows_are_written_as_ado_writes_them(self):
        rows = [["I1", "Sone"], ["N", "Stwo"], ["S", "N"], ["Sa\x02ab\x02bc", "S\u00e9"]]
        # (first row, count, column delimiter, row delimiter, NULL as; text)
        cases = [
            # Every row ended by the row delimiter, the last too; a NULL as
            # NullExpr, an empty text as itself; a text's own Chr(1) and
            # Chr(2) as they are stored.
            (0, -1, "\x01", "\x02", "", "1\x01one\x02\x01two\x02\x01\x02a\x01b\x02c\x01\u00e9\x02"),
            (0, -1, "\t", "\r", "(null)", "1\tone\r(null)\ttwo\r\t(null)\ra\x01b\x02c\t\u00e9\r"),
            # From the current row, count rows; more than are left: the rest.
            (1, 2, "|", ";", "-", "-|two;|-;"),
            (3, 5, "|", ";", "-", "a\x01b\x02c|\u00e9;"),
            (2, 0, "|", ";", "-", "|-;a\x01b\x02c|\u00e9;"),
        ]
        for first, count, column, row, null, text in cases:
            with self.subTest(first=first, count=count):
                self.assertEqual(database.clip_string(self.answer(rows), first, count, column, row, null), text)

    def test_a_value_vbscript_writes_itself_is_left_to_it(self):
        # A date, a double, a currency, bytes: VBScript's text of them
        # follows the host's locale; rows without them are written here.
        for cell in ("D2024-03-05", "F0.5", "C12.5", "X00FF", "B1", "T13:45:07"):
            with self.subTest(cell=cell):
                answer = self.answer([["I1", "Sone"], ["I2", cell]])
                self.assertIsNone(database.clip_string(answer, 0, -1, "|", ";", ""))
                self.assertEqual(database.clip_string(answer, 0, 1, "|", ";", ""), "1|one;")


def _fixed(bound_value):
    """A bound value comparable: a ctypes structure as its fields."""
    value = bound_value.value
    if hasattr(value, "_fields_"):
        return tuple(getattr(value, name) for name, _ in value._fields_)
    return value


class Parameters(unittest.TestCase):
    def test_a_parameter_is_bound_by_its_ado_type(self):
        # (ADO type, precision, scale, the value's kind and text as the
        # prelude sends it; C type, SQL type, size, digits, value bound)
        cases = [
            (ado.adInteger, 0, 0, "L", "12", (odbc.SQL_C_SBIGINT, odbc.SQL_INTEGER, 10, 0, 12)),
            (ado.adInteger, 0, 0, "S", " 12 ", (odbc.SQL_C_SBIGINT, odbc.SQL_INTEGER, 10, 0, 12)),
            # Numbers round half to even, as a VARIANT's conversion does.
            (ado.adInteger, 0, 0, "F", "2.5", (odbc.SQL_C_SBIGINT, odbc.SQL_INTEGER, 10, 0, 2)),
            (ado.adSmallInt, 0, 0, "S", "-3.5", (odbc.SQL_C_SBIGINT, odbc.SQL_SMALLINT, 5, 0, -4)),
            (ado.adBigInt, 0, 0, "S", "9223372036854775807",
             (odbc.SQL_C_SBIGINT, odbc.SQL_BIGINT, 19, 0, 9223372036854775807)),
            (ado.adUnsignedBigInt, 0, 0, "S", "18446744073709551615",
             (odbc.SQL_C_UBIGINT, odbc.SQL_BIGINT, 20, 0, 18446744073709551615)),
            (ado.adInteger, 0, 0, "B", "1", (odbc.SQL_C_SBIGINT, odbc.SQL_INTEGER, 10, 0, -1)),
            (ado.adDouble, 0, 0, "F", "1E-07", (odbc.SQL_C_DOUBLE, odbc.SQL_DOUBLE, 15, 0, 1e-07)),
            # A Double VBScript's 15 digits miss: what they miss after "|".
            (ado.adDouble, 0, 0, "F", "0.3|5.55111512312578E-17",
             (odbc.SQL_C_DOUBLE, odbc.SQL_DOUBLE, 15, 0, 0.30000000000000004)),
            (ado.adVarWChar, 0, 0, "F", "0.3|5.55111512312578E-17", (odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, 3, 0, b"0.3")),
            (ado.adSingle, 0, 0, "S", "0.5", (odbc.SQL_C_FLOAT, odbc.SQL_REAL, 7, 0, 0.5)),
            # A DECIMAL's exact digits at the parameter's scale.
            (ado.adNumeric, 8, 2, "C", "1.1", (odbc.SQL_C_CHAR, odbc.SQL_NUMERIC, 8, 2, b"1.10")),
            (ado.adDecimal, 30, 20, "S", "0.10000000000000000001",
             (odbc.SQL_C_CHAR, odbc.SQL_DECIMAL, 30, 20, b"0.10000000000000000001")),
            (ado.adNumeric, 0, 0, "S", "1.5", (odbc.SQL_C_CHAR, odbc.SQL_NUMERIC, 38, 0, b"2")),
            (ado.adNumeric, 5, 2, "S", "-0.125", (odbc.SQL_C_CHAR, odbc.SQL_NUMERIC, 5, 2, b"-0.12")),
            (ado.adCurrency, 0, 0, "C", "12.5", (odbc.SQL_C_CHAR, odbc.SQL_NUMERIC, 19, 4, b"12.5000")),
            (ado.adBoolean, 0, 0, "B", "1", (odbc.SQL_C_BIT, odbc.SQL_BIT, 1, 0, 1)),
            (ado.adBoolean, 0, 0, "I", "0", (odbc.SQL_C_BIT, odbc.SQL_BIT, 1, 0, 0)),
            # Moments: VBScript's serial, or a text of the en-US locale.
            (ado.adDBTimeStamp, 0, 0, "D", "45356.4375",
             (odbc.SQL_C_TYPE_TIMESTAMP, odbc.SQL_TYPE_TIMESTAMP, 19, 0, (2024, 3, 5, 10, 30, 0, 0))),
            (ado.adDBDate, 0, 0, "S", "3/5/2024", (odbc.SQL_C_TYPE_DATE, odbc.SQL_TYPE_DATE, 10, 0, (2024, 3, 5))),
            (ado.adDBTime, 0, 0, "D", "0.573",
             (odbc.SQL_C_TYPE_TIME, odbc.SQL_TYPE_TIME, 8, 0, (13, 45, 7))),
            (ado.adDBTime, 0, 0, "S", "1:45:07 PM", (odbc.SQL_C_TYPE_TIME, odbc.SQL_TYPE_TIME, 8, 0, (13, 45, 7))),
            (ado.adDate, 0, 0, "D", "-1.25",
             (odbc.SQL_C_TYPE_TIMESTAMP, odbc.SQL_TYPE_TIMESTAMP, 19, 0, (1899, 12, 29, 6, 0, 0, 0))),
            # Text in UTF-8, every letter whole; a number or a date given a
            # text parameter as VBScript writes it.
            (ado.adVarWChar, 0, 0, "S", "\u00d8l \u05d8", (odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, 6, 0, b"\xc3\x98l \xd7\x98")),
            (ado.adVarChar, 0, 0, "F", "1.5", (odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, 3, 0, b"1.5")),
            (ado.adVarWChar, 0, 0, "D", "45356.4375",
             (odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, 20, 0, b"3/5/2024 10:30:00 AM")),
            (ado.adVarWChar, 0, 0, "B", "0", (odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, 5, 0, b"False")),
            # Bytes as the stand-in's fields hand them: a character a byte.
            (ado.adVarBinary, 0, 0, "S", "\x00\xffA", (odbc.SQL_C_BINARY, odbc.SQL_VARBINARY, 3, 0, b"\x00\xffA")),
            # NULL (and Empty) of any type.
            (ado.adInteger, 0, 0, "N", "", (odbc.SQL_C_SBIGINT, odbc.SQL_INTEGER, 10, 0, None)),
            (ado.adVarWChar, 0, 0, "E", "", (odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, 0, 0, None)),
        ]
        for kind, precision, scale, value_kind, text, expected in cases:
            with self.subTest(kind=kind, value=text):
                value = bound(kind, value_kind, text, precision, scale)
                self.assertEqual((value.c_type, value.sql_type, value.size, value.digits, _fixed(value)), expected)
        self.assertEqual(bound(ado.adInteger, "L", "1"), Bound(odbc.SQL_C_SBIGINT, odbc.SQL_INTEGER, 10, 0, 1))

    def test_a_value_of_the_wrong_type_is_refused_before_the_statement(self):
        # (ADO type, precision, scale, the value's kind and text)
        wrong = [
            (ado.adInteger, 0, 0, "S", "abc"),
            (ado.adInteger, 0, 0, "S", ""),
            (ado.adInteger, 0, 0, "F", "2147483648"),
            (ado.adUnsignedTinyInt, 0, 0, "I", "-1"),
            (ado.adTinyInt, 0, 0, "I", "128"),
            (ado.adDouble, 0, 0, "S", "1,5"),
            (ado.adNumeric, 4, 2, "S", "123.45"),
            (ado.adDBDate, 0, 0, "S", "not a day"),
            (ado.adDBDate, 0, 0, "S", "2/30/2024"),
            (ado.adVarBinary, 0, 0, "S", "\u0100"),
            (ado.adInteger, 0, 0, "A", "0:"),
        ]
        for kind, precision, scale, value_kind, text in wrong:
            with self.subTest(kind=kind, value=text):
                with self.assertRaises(WrongType):
                    bound(kind, value_kind, text, precision, scale)
        with self.assertRaises(BadDefinition):
            bound(ado.adEmpty, "S", "1")


if __name__ == "__main__":
    unittest.main()
