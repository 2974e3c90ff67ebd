"""The database side of the ADODB stand-in: each connection a page opens
is opened with the page's own connection line, unchanged, through
unixODBC and MariaDB's Connector/ODBC, registered (in this run's own
odbcinst.ini) only under the name a host installs it by; each statement
runs as the page wrote it, and each field goes back with the ADO type
the ODBC provider gives the driver's SQL type, its value fetched in the
C type the provider asks for."""

import glob
import os

from vb_literal import read_records
import vb_values

# The driver's name, as the pages' connection line names it and a host
# installs it (MariaDB Connector/ODBC 3.1's installer registers it so).
DRIVER_NAME = "MariaDB ODBC 3.1 Driver"
SEP = "\x01"
_odbc = None


def escaped(text):
    return text.replace("\x02", "\x02b").replace("\x01", "\x02a")


def _ini_value(text):
    return text.replace("\n", " ")


def register_driver(folder, dsn_file=None):
    """This run's own odbcinst.ini (the driver under DRIVER_NAME alone) and
    odbc.ini (each MariaDB DSN of dsn_file, through that driver), made the
    files unixODBC reads; then the driver manager is loaded."""
    global _odbc
    library = (glob.glob("/usr/lib/*/odbc/libmaodbc.so") + glob.glob("/usr/lib/odbc/libmaodbc.so") + [""])[0]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "odbcinst.ini"), "w", encoding="utf-8") as f:
        f.write("[%s]\nDriver = %s\nThreading = 0\n" % (DRIVER_NAME, library))
    sections = []
    if dsn_file and os.path.isfile(dsn_file):
        name, lines = None, []
        for line in open(dsn_file, encoding="utf-8").read().splitlines() + ["[]"]:
            if line.startswith("["):
                if name and any("mariadb" in entry.lower() for entry in lines if entry.lower().startswith("driver")):
                    kept = [entry for entry in lines if not entry.lower().replace(" ", "").startswith("driver=")]
                    sections.append("[%s]\nDriver = %s\n%s\n" % (name, DRIVER_NAME, "\n".join(map(_ini_value, kept))))
                name, lines = line.strip()[1:-1], []
            elif "=" in line:
                lines.append(line.strip())
    with open(os.path.join(folder, "odbc.ini"), "w", encoding="utf-8") as f:
        f.write("\n".join(sections))
    os.environ["ODBCSYSINI"] = folder
    os.environ["ODBCINI"] = os.path.join(folder, "odbc.ini")
    os.environ.pop("ODBCINSTINI", None)
    import odbc
    _odbc = odbc
    return odbc.Environment()


# The ODBC provider's ADO type for each SQL type the driver reports:
# (signed, unsigned), the field's DefinedSize (None: the column's size).
_ADO = {
    -6: ((16, 17), 1), 5: ((2, 18), 2), 4: ((3, 19), 4), -5: ((20, 21), 8),
    -7: ((11, 11), 2), 7: ((4, 4), 4), 6: ((5, 5), 8), 8: ((5, 5), 8),
    2: ((131, 131), 19), 3: ((131, 131), 19),
    91: ((133, 133), 6), 92: ((134, 134), 6), 93: ((135, 135), 16),
    1: ((129, 129), None), 12: ((200, 200), None), -1: ((201, 201), None),
    -8: ((130, 130), None), -9: ((202, 202), None), -10: ((203, 203), None),
    -2: ((128, 128), None), -3: ((204, 204), None), -4: ((205, 205), None),
}
_PRECISION = {16: 3, 17: 3, 2: 5, 18: 5, 3: 10, 19: 10, 20: 19, 21: 20, 4: 7, 5: 15}


def _ado_field(column):
    kinds, size = _ADO.get(column.sql_type, ((202, 202), None))
    ado = kinds[1 if column.unsigned else 0]
    precision = _PRECISION.get(ado, 0)
    scale = 0
    if ado == 131:
        precision, scale = column.size, column.digits
    return ado, size if size is not None else column.size, precision, scale


def _fetch_type(ado):
    odbc = _odbc
    return {16: odbc.SQL_C_SLONG, 2: odbc.SQL_C_SLONG, 3: odbc.SQL_C_SLONG, 17: odbc.SQL_C_ULONG, 18: odbc.SQL_C_ULONG,
            19: odbc.SQL_C_ULONG, 20: odbc.SQL_C_SBIGINT, 21: odbc.SQL_C_UBIGINT, 11: odbc.SQL_C_BIT, 4: odbc.SQL_C_FLOAT,
            5: odbc.SQL_C_DOUBLE, 131: odbc.SQL_C_CHAR, 133: odbc.SQL_C_TYPE_TIMESTAMP, 135: odbc.SQL_C_TYPE_TIMESTAMP,
            134: odbc.SQL_C_TYPE_TIME, 128: odbc.SQL_C_BINARY, 204: odbc.SQL_C_BINARY,
            205: odbc.SQL_C_BINARY}.get(ado, odbc.SQL_C_WCHAR)


def _integer(value):
    """A Long where it holds the value; a wider one as a Double while that
    is exact, else as its digits (VBScript has no 8-byte integer)."""
    if -2147483648 <= value <= 2147483647:
        return "I%d" % value
    if abs(value) < 2 ** 53:
        return "F%d" % value
    return "S%d" % value


def _decimal(text):
    """A Decimal of full precision. Wine's VBScript makes no Decimal, and
    its Currency passes through a Double: a Currency where that is exact,
    else the exact digits, as a Decimal shows them (no trailing zeros)."""
    whole, _, fraction = text.partition(".")
    fraction = fraction.rstrip("0")
    shown = whole + ("." + fraction if fraction else "")
    if len(fraction) <= 4 and (abs(int(whole)) + 1) * 10 ** 4 < 2 ** 53:
        return "C" + shown
    return "S" + shown


def _cell(value, ado):
    if value is None:
        return "N"
    if ado == 11:
        return "B1" if value else "B0"
    if ado in (2, 3, 16, 17, 18, 19, 20, 21):
        return _integer(int(value))
    if ado == 4:
        return "G" + repr(value)
    if ado == 5:
        return "F" + repr(value)
    if ado == 131:
        return _decimal(value)
    if ado == 133:
        return "D%04d-%02d-%02d" % (value.year, value.month, value.day)
    if ado == 135:
        return "D%04d-%02d-%02d %02d:%02d:%02d" % (value.year, value.month, value.day, value.hour, value.minute, value.second)
    if ado == 134:
        return "T%02d:%02d:%02d" % (value.hour, value.minute, value.second)
    if isinstance(value, bytes):
        return "X" + value.hex().upper()
    return "S" + escaped(value)


def _error(error):
    """The driver's first diagnostic, as ADO's Errors(0) holds it."""
    state, native, text = error.records[0]
    return SEP.join(["E", str(native), escaped(state), escaped(text)])


def _parameter(kind, body, ado):
    """A command's parameter as text (None for NULL), as the provider
    converts the value to the parameter's type."""
    if kind in ("N", "E"):
        return None
    if kind == "D":
        moment = vb_values.serial_to_datetime(body)
        return moment.strftime("%Y-%m-%d" if int(ado) == 133 else "%Y-%m-%d %H:%M:%S")
    if kind == "B":
        return "1" if body == "1" else "0"
    return body


class Connections:
    """The connections one page run opened, closed (rolled back) at its end."""

    def __init__(self, environment):
        self.environment = environment
        self.open = {}
        self.counter = 0

    def answer(self, operation, body):
        try:
            if operation == "open":
                return self._open(body)
            if operation == "close":
                connection = self.open.pop(body, None)
                if connection:
                    connection.close()
                return "K"
            if operation == "exec":
                return self._execute(body)
            if operation == "delete":
                return self._delete(body)
        except _odbc.OdbcError as error:
            return _error(error)
        return SEP.join(["E", "0", "HY000", "unknown operation " + operation])

    def _open(self, text):
        connection = self.environment.connect(text)
        self.counter += 1
        key = str(self.counter)
        self.open[key] = connection
        return SEP.join(["K", key])

    def _execute(self, body):
        (key, sql), (most, parameters) = read_records(body)
        connection = self.open[key]
        with connection.statement() as statement:
            for number, (ado, encoded) in enumerate(read_records(parameters) if parameters else [], 1):
                statement.bind_text(number, _parameter(*vb_values.decode(encoded), ado))
            statement.execute(sql)
            columns = statement.columns()
            if not columns:
                return SEP.join(["R", "0", "0", str(statement.affected())])
            fields = [_ado_field(column) for column in columns]
            kinds = [_fetch_type(field[0]) for field in fields]
            rows = []
            while (int(most or 0) <= 0 or len(rows) < int(most)) and statement.fetch():
                rows.append([_cell(statement.value(at + 1, kind), fields[at][0]) for at, kind in enumerate(kinds)])
            statement.close_cursor()
            out = ["R", str(len(columns)), str(len(rows)), "-1"]
            for column, (ado, size, precision, scale) in zip(columns, fields):
                table = (column.catalog + "\x03" + column.table) if column.table else ""
                out += [escaped(column.name), str(ado), str(size), str(precision), str(scale),
                        escaped(table), escaped(column.base_name), "0"]
            for row in rows:
                out += row
            return SEP.join(out)

    def _delete(self, body):
        """The current record deleted by its table's key (by every column
        the recordset holds where the table has none), one row at most."""
        records = read_records(body)
        key, table = records[0]
        connection = self.open[key]
        catalog, _, name = table.partition("\x03")
        with connection.statement() as statement:
            keys = statement.primary_keys(catalog, name)
        cells = [(column, cell) for column, cell in records[1:] if not keys or column in keys]
        where = []
        for column, cell in cells:
            quoted = "`" + column.replace("`", "``") + "`"
            where.append(quoted + (" IS NULL" if cell == "N" else " = ?"))
        sql = "DELETE FROM `%s`.`%s` WHERE %s LIMIT 1" % (catalog.replace("`", "``"), name.replace("`", "``"), " AND ".join(where))
        with connection.statement() as statement:
            number = 0
            for _, cell in cells:
                if cell == "N":
                    continue
                number += 1
                if cell[:1] == "X":
                    statement.bind_bytes(number, bytes.fromhex(cell[1:]))
                else:
                    statement.bind_text(number, cell[1:].replace("\x02a", "\x01").replace("\x02b", "\x02"))
            statement.execute(sql)
            if statement.affected() == 0:
                return SEP.join(["E", "0", "HY000", escaped("Row cannot be located for updating. Some values may have been changed since it was last read.")])
        return "K"

    def close_all(self):
        for connection in self.open.values():
            try:
                connection.close()
            except Exception:
                pass
        self.open.clear()
