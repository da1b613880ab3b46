"""The calendar record of chart times as a reference: year, month, day and
time of day, where a day past its month's end survives subtraction (March 31
less a month is February 31) until addition settles it. Dates come from
Python's datetime and calendar modules."""
import calendar
import datetime
import math

EPOCH = datetime.datetime(1, 1, 1)


def days_in_month(year, month):
    return calendar.monthrange(year, month)[1]


class Record:
    def __init__(self, seconds):
        dt = EPOCH + datetime.timedelta(seconds=seconds)
        self.year, self.month, self.day = dt.year, dt.month, dt.day
        self.tod = dt.hour * 3600 + dt.minute * 60 + dt.second

    def seconds(self):
        dt = datetime.datetime(self.year, self.month, 1) + datetime.timedelta(days=self.day - 1, seconds=self.tod)
        delta = dt - EPOCH
        return delta.days * 86400 + delta.seconds

    def weekday(self):
        """Python's weekday: Monday 0 .. Sunday 6."""
        return (EPOCH + datetime.timedelta(seconds=self.seconds())).weekday()

    def _months(self, months):
        index = self.year * 12 + (self.month - 1) + months
        self.year, self.month = index // 12, index % 12 + 1

    def add(self, years, months, days, hours, minutes, seconds):
        self._months(months)
        self.year += years
        t = self.tod + hours * 3600 + minutes * 60 + seconds
        self.tod = t % 86400
        self.day += t // 86400 + days
        while self.day > days_in_month(self.year, self.month):
            self.day -= days_in_month(self.year, self.month)
            self._months(1)

    def subtract(self, years, months, days, hours, minutes, seconds):
        t = self.tod - (hours * 3600 + minutes * 60 + seconds)
        self.tod = t % 86400
        self.day += t // 86400 - days
        while self.day < 1:
            self._months(-1)
            self.day += days_in_month(self.year, self.month)
        self._months(-months)
        self.year -= years


def date_sequence(count, start, step, weekdays_only):
    """Chart times of a date column, from the rules of the random tables."""
    if step < 2592000 and not weekdays_only:
        out, t = [], start
        for _ in range(count):
            out.append(t)
            t += step
        return out
    n = 0 if math.isnan(step) else math.floor(step + 0.5)
    m = abs(n)
    units = (m // 31104000, m // 2592000 - (m // 31104000) * 12, m // 86400 - (m // 2592000) * 30,
             m // 3600 - (m // 86400) * 24, m // 60 - (m // 3600) * 60, m % 60)
    years, months, days, hours, minutes, seconds = units
    # Steps of whole weeks or whole 400-year cycles keep the week day: they
    # are taken once per row rather than repeated forever.
    stuck = months == hours == minutes == seconds == 0 and days % 7 == 0 and years % 400 == 0
    record = Record(math.floor(start + 0.5))

    def take():
        if n < 0:
            record.subtract(*units)
        else:
            record.add(*units)

    out = []
    for _ in range(count):
        out.append(float(record.seconds()))
        take()
        if weekdays_only and not stuck:
            while record.weekday() >= 5:
                take()
    return out


def chart_time(year, month, day, hour=0, minute=0, second=0):
    delta = datetime.datetime(year, month, day, hour, minute, second) - EPOCH
    return delta.days * 86400 + delta.seconds
