#include "Juego/Mapa/CableDinamico.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/Linea.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

ServiciosCableDinamico s_sinServicios;
ServiciosCableDinamico* s_servicios = &s_sinServicios;

// The ends of a configured cable, for the walls that follow run-time cables.
bool ExtremosDe(const CableDinamico* cable, float a[3], float b[3])
{
    if (cable == nullptr || !cable->configurado) {
        return false;
    }
    a[0] = cable->extremoA.x;
    a[1] = cable->extremoA.y;
    a[2] = cable->extremoA.z;
    b[0] = cable->extremoB.x;
    b[1] = cable->extremoB.y;
    b[2] = cable->extremoB.z;
    return true;
}

}  // namespace

void PonServiciosCableDinamico(ServiciosCableDinamico* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

ServiciosCableDinamico& GetServiciosCableDinamico() { return *s_servicios; }

int32_t CableDinamico::Inicializa(uint32_t nuevaClave)
{
    Libera();
    activo = 0;
    extremoA = extremoB = {};
    escenario = -1;
    modo = 0;
    oyente = nullptr;
    mostrado = 1;
    clave = nuevaClave;
    configurado = 1;
    // From the first run-time cable on, the walls along such cables can read their ends.
    g_ExtremosCableDinamico = &ExtremosDe;
    return 0;
}

void CableDinamico::Libera()
{
    if (configurado) {
        configurado = 0;
    }
}

void CableDinamico::SetExtremos(const Vector3D& a, const Vector3D& b, int32_t nuevoEscenario)
{
    extremoA = a;
    extremoB = b;
    escenario = nuevoEscenario;
}

bool CableDinamico::CompruebaCruce()
{
    if (!activo) {
        return false;
    }
    const float dx = extremoB.x - extremoA.x;
    const float dy = extremoB.y - extremoA.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    if (largo <= 0.0f) {
        return false;
    }
    const float ux = dx / largo;
    const float uy = dy / largo;
    const Vector3D n{-uy * ANCHO_CRUCE_CABLE, ux * ANCHO_CRUCE_CABLE, 0.0f};
    auto mas = [](const Vector3D& p, const Vector3D& v) { return Vector3D{p.x + v.x, p.y + v.y, p.z}; };
    auto menos = [](const Vector3D& p, const Vector3D& v) { return Vector3D{p.x - v.x, p.y - v.y, p.z}; };

    ServiciosCableDinamico& s = GetServiciosCableDinamico();
    s.AvanzaMarcaVisita();
    std::vector<Bicho*> recogidos;
    s.RecogeBichosEnSegmento(escenario, mas(extremoA, n), menos(extremoA, n), recogidos);
    s.RecogeBichosEnSegmento(escenario, mas(extremoA, n), mas(extremoB, n), recogidos);
    s.RecogeBichosEnSegmento(escenario, menos(extremoB, n), menos(extremoA, n), recogidos);
    s.RecogeBichosEnSegmento(escenario, menos(extremoB, n), mas(extremoB, n), recogidos);
    // Each bicho once, whatever the world's collection hands back.
    std::vector<Bicho*> unicos;
    for (Bicho* b : recogidos) {
        if (b != nullptr && std::find(unicos.begin(), unicos.end(), b) == unicos.end()) {
            unicos.push_back(b);
        }
    }

    bool cruzado = false;
    for (Bicho* b : unicos) {
        if (b->estadoFisico == ESTADO_FISICO_SIN_CRUCE) {
            continue;
        }
        const float px = b->posicion.x - extremoA.x;
        const float py = b->posicion.y - extremoA.y;
        const float proyeccion = px * ux + py * uy;
        if (proyeccion < 0.0f || proyeccion > largo) {
            continue;
        }
        const float lateral = std::fabs(px * -uy + py * ux);
        if (!(lateral < ANCHO_CRUCE_CABLE)) {
            continue;
        }
        const float alturaCable = extremoA.z + (proyeccion / largo) * (extremoB.z - extremoA.z);
        const float alto = b->volumenColision != nullptr ? b->volumenColision->GetAltura() : 0.0f;
        if (alturaCable >= b->posicion.z && alturaCable <= b->posicion.z + alto + 0.1f) {
            b->RecibeEvento(EVENTO_CRUZA_CABLE, nullptr);
            if (oyente != nullptr) {
                oyente->RecibeEvento(EVENTO_CABLE_CRUZADO, b);
            }
            cruzado = true;
        }
    }
    return cruzado;
}
