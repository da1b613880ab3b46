"""A reference for the view-port manager's arithmetic, written from the
formulas of its gestures: the view port in the unit square, moved within
zoom limits, with a zero plot-area size leaving its side alone and a zoom
ratio that is not above 0 changing nothing."""
import math


def clamp_into(v, low, high):
    return max(low, min(v, high))


class Manager:
    def __init__(self, plot=(0, 0, 0, 0)):
        self.left, self.top, self.width, self.height = 0.0, 0.0, 1.0, 1.0
        self.in_w = self.in_h = 0.01
        self.out_w = self.out_h = 1.0
        self.start_left = self.start_top = 0.0
        self.pl, self.pt, self.pw, self.ph = plot

    def state(self):
        return [self.left, self.top, self.width, self.height]

    def start_drag(self):
        self.start_left, self.start_top = self.left, self.top

    def _side(self, start, offset, size, wanted, lim_in, lim_out):
        new_size = size
        if wanted != size:
            new_size = min(max(wanted, min(lim_in, lim_out)), max(lim_in, lim_out))
            offset -= (new_size - wanted) * 0.5
        return clamp_into(start + offset, 0.0, 1.0 - new_size), new_size

    def _move(self, direction, dx, w, dy, h):
        blocked_x = w < self.width and self.width < self.in_w
        blocked_y = h < self.height and self.height < self.in_h
        if direction == 0:
            refused = blocked_x
        elif direction == 1:
            refused = blocked_y
        else:
            refused = blocked_x and blocked_y
        if refused:
            return False
        left, width, top, height = self.left, self.width, self.top, self.height
        if direction != 1 and self.pw != 0:
            left, width = self._side(self.start_left, dx, self.width, w, self.in_w, self.out_w)
        if direction != 0 and self.ph != 0:
            top, height = self._side(self.start_top, dy, self.height, h, self.in_h, self.out_h)
        new = [left, top, width, height]
        if new == self.state():
            return False
        self.left, self.top, self.width, self.height = new
        return True

    def _x(self, pixels):
        return pixels * self.width / self.pw if self.pw else 0.0

    def _y(self, pixels):
        return pixels * self.height / self.ph if self.ph else 0.0

    def drag_to(self, direction, delta_x, delta_y):
        return self._move(direction, self._x(-float(delta_x)), self.width, self._y(-float(delta_y)), self.height)

    def zoom_at(self, direction, x, y, ratio):
        if not ratio > 0:
            return False
        self.start_drag()
        w, h = self.width / ratio, self.height / ratio
        dx = self._x(float(x - self.pl)) - w * 0.5 if self.pw else 0.0
        dy = self._y(float(y - self.pt)) - h * 0.5 if self.ph else 0.0
        return self._move(direction, dx, w, dy, h)

    def zoom_to(self, direction, x1, y1, x2, y2):
        self.start_drag()
        w = self._x(float(abs(x1 - x2))) if self.pw else self.width
        h = self._y(float(abs(y1 - y2))) if self.ph else self.height
        return self._move(direction, self._x(float(min(x1, x2) - self.pl)), w,
                          self._y(float(min(y1, y2) - self.pt)), h)

