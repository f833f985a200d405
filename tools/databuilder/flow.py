"""Minimum-cost flow (successive shortest paths), for the optimal zone assignment."""


class Flow:
    def __init__(self):
        self.graph = []  # node -> list of edge ids
        self.to, self.cap, self.cost = [], [], []

    def node(self):
        self.graph.append([])
        return len(self.graph) - 1

    def edge(self, a, b, cap, cost):
        for u, v, c, w in ((a, b, cap, cost), (b, a, 0, -cost)):
            self.graph[u].append(len(self.to))
            self.to.append(v)
            self.cap.append(c)
            self.cost.append(w)
        return len(self.to) - 2

    def run(self, s, t, need):
        """Sends up to `need` units from s to t at least cost; returns units sent."""
        sent = 0
        n = len(self.graph)
        while sent < need:
            dist = [None] * n
            prev = [-1] * n
            dist[s] = 0
            queue, inq = [s], [False] * n
            inq[s] = True
            head = 0
            while head < len(queue):  # Bellman-Ford with a queue; costs may be negative in residue
                u = queue[head]
                head += 1
                inq[u] = False
                for e in self.graph[u]:
                    if self.cap[e] > 0:
                        v, d = self.to[e], dist[u] + self.cost[e]
                        if dist[v] is None or d < dist[v]:
                            dist[v], prev[v] = d, e
                            if not inq[v]:
                                inq[v] = True
                                queue.append(v)
            if dist[t] is None:
                break
            v = t
            while v != s:
                e = prev[v]
                self.cap[e] -= 1
                self.cap[e ^ 1] += 1
                v = self.to[e ^ 1]
            sent += 1
        return sent

    def used(self, e):
        return self.cap[e ^ 1] > 0
