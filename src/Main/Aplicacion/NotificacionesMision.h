// The notifications of the mission being replaced, carried over to the mission that replaces it.
#pragma once

#include <vector>

class MisionAplicacion;
struct Notificacion;

class NotificacionesMision {
public:
    NotificacionesMision();
    ~NotificacionesMision();
    NotificacionesMision(const NotificacionesMision&) = delete;
    NotificacionesMision& operator=(const NotificacionesMision&) = delete;

    // Takes the mission's two lists (none without a mission).
    void Guarda(MisionAplicacion* mision);
    // Adds what was kept to the mission's lists, then forgets it.
    void Restaura(MisionAplicacion* mision);
    void Vacia();

private:
    std::vector<Notificacion> listas[2];
};
