"""A Command's parameter bound as ADO binds it: by the type the page gave
CreateParameter (with its Precision, NumericScale and Size), the value
converted to that type first, as OLE DB's conversions convert a VARIANT
(numbers round half to even; a text is read as a number or a date of the
en-US locale the runner's session has); a value that does not convert is
refused as ADO refuses it, before the statement runs.

What the prelude sends of a value is its text form (vb_values): a letter
for its VBScript type, then its text."""

import datetime
import decimal
import math
import re
import struct

import ado_types as ado
import odbc
import vb_values


class WrongType(Exception):
    """ADO's 800A0D5D: the value does not convert to the parameter's type."""

    TEXT = "Application uses a value of the wrong type for the current operation."


class BadDefinition(Exception):
    """ADO's 800A0E7C: a parameter of a type ADO cannot bind."""

    TEXT = "Parameter object is improperly defined. Inconsistent or incomplete information was provided."


class Bound:
    """What SQLBindParameter is given: the C and SQL types, the column size
    and decimal digits, and the value (None: NULL)."""

    def __init__(self, c_type, sql_type, size, digits, value):
        self.c_type, self.sql_type, self.size, self.digits, self.value = c_type, sql_type, size, digits, value

    def __eq__(self, other):
        return vars(self) == vars(other)

    def __repr__(self):
        return "Bound(%r)" % vars(self)


_NUMBER_KINDS = "IYLGFC"
_SQL_INTEGER = {ado.adTinyInt: odbc.SQL_TINYINT, ado.adUnsignedTinyInt: odbc.SQL_TINYINT, ado.adSmallInt: odbc.SQL_SMALLINT,
                ado.adUnsignedSmallInt: odbc.SQL_SMALLINT, ado.adInteger: odbc.SQL_INTEGER,
                ado.adUnsignedInt: odbc.SQL_INTEGER, ado.adBigInt: odbc.SQL_BIGINT, ado.adUnsignedBigInt: odbc.SQL_BIGINT}
# VBScript's own text of a moment in the en-US locale (CStr).
_US_MOMENTS = ["%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %I:%M %p", "%m/%d/%Y %H:%M:%S", "%m/%d/%Y %H:%M", "%m/%d/%Y",
               "%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d", "%Y/%m/%d", "%I:%M:%S %p", "%I:%M %p", "%H:%M:%S",
               "%H:%M"]
_NUMBER_TEXT = re.compile(r"^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$")


def _single(number):
    return struct.unpack("<f", struct.pack("<f", number))[0]


def _number(kind, body):
    """The value as an exact decimal, or WrongType. A Single's or Double's
    text may carry what VBScript's own text misses after "|"."""
    if kind in ("G", "F"):
        text, _, rest = body.partition("|")
        near = _single(float(text)) if kind == "G" else float(text)
        return decimal.Decimal(near) + decimal.Decimal(rest or 0) if rest else decimal.Decimal(text)
    if kind in _NUMBER_KINDS or (kind == "S" and _NUMBER_TEXT.match(body)):
        return decimal.Decimal(body.strip())
    if kind == "B":
        return decimal.Decimal(-1 if body == "1" else 0)
    if kind == "D":
        return decimal.Decimal(body)
    raise WrongType()


def _rounded(number, places):
    return number.quantize(decimal.Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_EVEN)


def _moment(kind, body):
    if kind == "D":
        return vb_values.serial_to_datetime(body)
    if kind == "S":
        text = " ".join(body.split())
        for form in _US_MOMENTS:
            try:
                moment = datetime.datetime.strptime(text, form)
            except ValueError:
                continue
            return moment.replace(year=1899, month=12, day=30) if "%Y" not in form else moment
    raise WrongType()


def _us_text(kind, body):
    """A value given a text parameter: VBScript's own text of it (en-US)."""
    if kind == "B":
        return "True" if body == "1" else "False"
    if kind in ("G", "F"):
        return body.partition("|")[0]
    if kind == "D":
        moment = vb_values.serial_to_datetime(body)
        day = "%d/%d/%d" % (moment.month, moment.day, moment.year)
        clock = "%d:%02d:%02d %s" % ((moment.hour + 11) % 12 + 1, moment.minute, moment.second, "AM" if moment.hour < 12 else "PM")
        if moment.date() == datetime.date(1899, 12, 30):
            return clock
        return day if moment.time() == datetime.time() else day + " " + clock
    return body


def bound(ado_type, kind, body, precision=0, scale=0, size=0):
    """The binding of one parameter: its ADO type and attributes, and the
    value's kind and text (vb_values' form)."""
    ado_type = int(ado_type)
    if kind in ("N", "E"):
        value = None
    elif kind in ("A", "O"):
        raise WrongType()
    if ado_type in ado.INTEGERS:
        sql = _SQL_INTEGER[ado_type]
        signed = ado_type not in (ado.adUnsignedBigInt,)
        c_type = odbc.SQL_C_SBIGINT if signed else odbc.SQL_C_UBIGINT
        if kind not in ("N", "E"):
            value = int(_rounded(_number(kind, body), 0))
            low, high = ado.INTEGER_RANGE[ado_type]
            if not low <= value <= high:
                raise WrongType()
        return Bound(c_type, sql, ado.PRECISION[ado_type], 0, value)
    if ado_type in (ado.adSingle, ado.adDouble):
        if kind not in ("N", "E"):
            value = float(_number(kind, body))
            if math.isinf(value) or (ado_type == ado.adSingle and abs(value) > 3.4028234663852886e38):
                raise WrongType()
        if ado_type == ado.adSingle:
            return Bound(odbc.SQL_C_FLOAT, odbc.SQL_REAL, 7, 0, value)
        return Bound(odbc.SQL_C_DOUBLE, odbc.SQL_DOUBLE, 15, 0, value)
    if ado_type in ado.DECIMALS or ado_type == ado.adCurrency:
        if ado_type == ado.adCurrency:
            precision, scale = 19, 4
        precision, scale = int(precision or 0), int(scale or 0)
        sql = odbc.SQL_DECIMAL if ado_type == ado.adDecimal else odbc.SQL_NUMERIC
        if kind not in ("N", "E"):
            number = _rounded(_number(kind, body), scale)
            digits = len(number.as_tuple().digits)
            if precision and digits > precision or digits > 38:
                raise WrongType()
            # Its exact digits as text of the declared type: the driver
            # passes a SQL_C_NUMERIC through a double (0.10000000000000000001
            # arrives as 0.10000000000000000555).
            value = ("{:f}".format(number)).encode("ascii")
        return Bound(odbc.SQL_C_CHAR, sql, precision or 38, scale, value)
    if ado_type == ado.adBoolean:
        if kind not in ("N", "E"):
            value = 0 if _number(kind, body) == 0 else 1
        return Bound(odbc.SQL_C_BIT, odbc.SQL_BIT, 1, 0, value)
    if ado_type in ado.MOMENTS:
        c_type, sql, places = {ado.adDBDate: (odbc.SQL_C_TYPE_DATE, odbc.SQL_TYPE_DATE, 10),
                               ado.adDBTime: (odbc.SQL_C_TYPE_TIME, odbc.SQL_TYPE_TIME, 8)}.get(
            ado_type, (odbc.SQL_C_TYPE_TIMESTAMP, odbc.SQL_TYPE_TIMESTAMP, 19))
        if kind not in ("N", "E"):
            moment = _moment(kind, body)
            if c_type == odbc.SQL_C_TYPE_DATE:
                value = odbc.Date(moment.year, moment.month, moment.day)
            elif c_type == odbc.SQL_C_TYPE_TIME:
                value = odbc.Time(moment.hour, moment.minute, moment.second)
            else:
                value = odbc.Timestamp(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second, 0)
        return Bound(c_type, sql, places, 0, value)
    if ado_type in ado.BYTES:
        if kind not in ("N", "E"):
            # The stand-in's bytes: a text of one character per byte, as its
            # fields hand them over.
            if kind != "S" or any(ord(c) > 255 for c in body):
                raise WrongType()
            value = body.encode("latin-1")
        return Bound(odbc.SQL_C_BINARY, odbc.SQL_VARBINARY, len(value or b"") or int(size or 0), 0, value)
    if ado_type in ado.TEXTS:
        if kind not in ("N", "E"):
            value = _us_text(kind, body).encode(odbc.TEXT_ENCODING, "surrogatepass")
        return Bound(odbc.SQL_C_CHAR, odbc.SQL_VARCHAR, len(value or b"") or int(size or 0), 0, value)
    raise BadDefinition()
