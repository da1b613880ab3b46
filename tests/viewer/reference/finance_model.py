"""The time stamps of a simulated price history as a reference, with dates,
week days and months from Python's datetime."""
import datetime
import math

from calendar_model import EPOCH, chart_time

DAY = 86400
LAST_SECOND = chart_time(9999, 12, 31, 23, 59, 59)


def weekday(t):
    """Monday 0 .. Sunday 6."""
    return (EPOCH + datetime.timedelta(seconds=t)).weekday()


def seconds(value, low=0):
    """Truncated toward zero, saturated into [low, LAST_SECOND]."""
    return max(low, min(int(value), LAST_SECOND))


def stamps(start, end, resolution):
    if resolution <= 0 or not math.isfinite(start) or not math.isfinite(end):
        return []
    s, e = seconds(start), seconds(end, -1)
    out = []
    if resolution >= 30 * DAY:
        months = resolution // (30 * DAY)
        first = (EPOCH + datetime.timedelta(seconds=s)).date()
        index = first.year * 12 + first.month - 1 + (0 if first.day == 1 else 1)
        while index // 12 <= 9999:
            t = chart_time(index // 12, index % 12 + 1, 1)
            if t > e:
                break
            out.append(t)
            index += months
    elif resolution >= 7 * DAY:
        step = resolution // (7 * DAY) * 7 * DAY
        t = s - s % DAY
        while weekday(t) != 0:
            t += DAY
        while t <= e:
            out.append(t)
            t += step
    else:
        def trading(t):
            since_midnight = t % DAY
            if since_midnight < 34200:
                t += 34200 - since_midnight
            elif since_midnight > 57600:
                t += DAY + 34200 - since_midnight
            if weekday(t) == 6:  # Sunday
                t += DAY
            elif weekday(t) == 5:  # Saturday
                t += 2 * DAY
            return t

        step = resolution // DAY * DAY if resolution >= DAY else resolution
        t = trading(s - s % DAY if resolution >= DAY else s)
        while t <= e:
            out.append(t)
            t = trading(t + step)
    return [float(t) for t in out]
