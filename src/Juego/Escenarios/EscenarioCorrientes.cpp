// Water currents, 3D camera limits and the interior-to-exterior correspondence of a scenario.
#include <cmath>
#include <cstring>

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "data/NodoDatos.h"

namespace {

bool IsAgua(const PoligonoMapa& p)
{
    return p.tipoTerreno == TERRENO_AGUA || p.tipoTerreno == TERRENO_ORILLA || p.tipoTerreno == TERRENO_SUBMARINO;
}

struct LineaCorriente {
    Punto2D s, e;
    float velocidad;
};

float Distancia(const LineaCorriente& l, Punto2D c)
{
    const Punto2D d = l.e - l.s, cs = c - l.s;
    const float t = cs.x * d.x + cs.y * d.y;
    const float largo2 = d.x * d.x + d.y * d.y;
    if (t < 0.0f) return std::hypot(cs.x, cs.y);
    if (t > largo2) return std::hypot(c.x - l.e.x, c.y - l.e.y);
    const float largo = std::sqrt(largo2);
    if (largo < 1e-6f) return std::hypot(cs.x, cs.y);
    return std::fabs(Cruz(d, cs)) / largo;
}

}  // namespace

void Escenario::LeeCorrientes(const NodoDatos& e)
{
    const NodoDatos* c = e.GetHijo("CORRIENTES");
    if (c == nullptr) return;
    if (const NodoDatos* zonas = c->GetHijo("ZONAS")) {
        for (int32_t j = 0; j < zonas->GetNumHijos(); ++j) {
            const NodoDatos& z = *zonas->GetHijoIndice(j);
            const NodoDatos* corriente = z.GetHijo("CORRIENTE");
            if (corriente == nullptr || corriente->GetNumHijos() < 2 || z.GetHijo("ZONA") == nullptr) continue;
            char modo[50] = {};
            corriente->GetHijoIndice(0)->ValorCadena(modo, sizeof modo);
            if (std::strcmp(modo, "DESDE_PUNTO") != 0) continue;
            const NodoDatos& parametros = *corriente->GetHijoIndice(1);
            char zona[256] = {};
            z.GetCadena("ZONA", zona, sizeof zona, "");
            float xyz[3];
            parametros.GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
            AplicaCorrienteDesdePunto(zona, {xyz[0], xyz[1], xyz[2]}, parametros.GetFloat("VEL", 0.0f));
        }
    }
    if (const NodoDatos* lineas = c->GetHijo("LINEAS")) AplicaCorrientesLineas(*lineas);
}

void Escenario::AplicaCorrienteDesdePunto(const char* zona, const Vector3D& punto, float velocidad)
{
    ListaGeometriasEscenario* gs = lista != nullptr ? lista->GetGeometrias() : nullptr;
    GeometriaEscenario* g = gs != nullptr ? gs->BuscaPorNombre(nombre.c_str()) : nullptr;
    if (g == nullptr) return;
    const int32_t z = g->BuscaIndiceZona(zona);
    if (z < 0) return;
    for (uint32_t i = 0; i < g->numPoligonos; ++i) {
        PoligonoMapa& p = g->poligonos[i];
        if (!IsAgua(p) || !IsPoligonoEnZonaEscena(p, z)) continue;
        p.SetCorriente(int32_t(velocidad), RadianesABinario(std::atan2(p.centro.y - punto.y, p.centro.x - punto.x)));
    }
}

void Escenario::AplicaCorrientesLineas(const NodoDatos& nodo)
{
    std::vector<LineaCorriente> lineas;
    for (int32_t j = 0; j < nodo.GetNumHijos(); ++j) {
        const NodoDatos& n = *nodo.GetHijoIndice(j);
        float p0[3], p1[3];
        n.GetVector3("P0", p0, 0.0f, 0.0f, 0.0f);
        n.GetVector3("P1", p1, 0.0f, 0.0f, 0.0f);
        lineas.push_back({{p0[0], p0[1]}, {p1[0], p1[1]}, n.GetFloat("VEL", 0.0f)});
    }
    if (lineas.empty()) return;
    ListaGeometriasEscenario* gs = lista != nullptr ? lista->GetGeometrias() : nullptr;
    GeometriaEscenario* g = gs != nullptr ? gs->BuscaPorNombre(nombre.c_str()) : nullptr;
    if (g == nullptr) return;
    for (uint32_t i = 0; i < g->numPoligonos; ++i) {
        PoligonoMapa& p = g->poligonos[i];
        const Punto2D v = p.GetCorriente();
        if (!IsAgua(p) || v.x != 0.0f || v.y != 0.0f) continue;
        const Punto2D c{p.centro.x, p.centro.y};
        const LineaCorriente* mejor = nullptr;
        float menor = 0.0f;
        for (const LineaCorriente& l : lineas) {
            const float d = Distancia(l, c);
            if (mejor == nullptr || d < menor) {
                mejor = &l;
                menor = d;
            }
        }
        p.SetCorriente(int32_t(mejor->velocidad),
                       RadianesABinario(std::atan2(mejor->e.y - mejor->s.y, mejor->e.x - mejor->s.x)));
    }
}

int32_t Escenario::LeeControladorLimites(const NodoDatos& nodo)
{
    controladorLimites = ControladorLimites3D::Lee(nodo);
    return controladorLimites ? 0 : 1;
}

void Escenario::LeeCorrespondencia(const NodoDatos& e)
{
    correspondencia = Correspondencia{};
    const NodoDatos* c = e.GetHijo("CORRESPONDENCIA");
    if (c == nullptr) return;
    char t[31] = {};
    c->GetCadena("TIPO", t, sizeof t, "");
    if (std::strcmp(t, "SINCRONA") == 0) {
        correspondencia.tipo = Correspondencia::SINCRONA;
    } else if (std::strcmp(t, "PUNTUAL") == 0) {
        float p[3];
        c->GetVector3("PUNTO", p, 0.0f, 0.0f, 0.0f);
        correspondencia.a = {p[0], p[1], p[2]};
        correspondencia.tipo = Correspondencia::PUNTUAL;
    } else {
        correspondencia.LeeLineal(*c);
        correspondencia.tipo = Correspondencia::LINEAL;
    }
}
