#include "Juego/Armas/LineasParedesRompibles.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// A blast this far past either end of a line still reaches it.
constexpr float MARGEN_EXTREMO = 15.0f;
// Just short of the end, where a blast past it is taken to be.
constexpr float CASI_EXTREMO = 0.99999f;
constexpr const char* ANIMACION_BOQUETE = "PARED_ROTA.ANI";
constexpr uint64_t TAM_LINEA = 36;
// The smallest saved breach: two polygon words, 24 bytes of fields and the graphic's word.
constexpr uint64_t TAM_MINIMO_BOQUETE = 8 + 24 + 4;

struct FilaTamano {
    const char* aspecto;
    TamanoBoquete tamano;
};
const FilaTamano TAMANOS[] = {
    {"ParedRota_LN", {50, 5, 120, 9}}, {"ParedRota_LB", {50, 5, 120, 9}}, {"ParedRota_PU", {50, 5, 80, 6}},
    {"ParedRota_PD", {70, 5, 90, 7}},  {"ParedRota_BM", {45, 5, 80, 6}},
};
constexpr TamanoBoquete TAMANO_OTRO = {50, 5, 120, 12};

// Radians as a binary angle (2^32 a turn): through degrees in double precision, truncated toward
// zero and kept modulo 2^32.
uint32_t AnguloBinario(double radianes)
{
    const double grados = radianes * 180.0 / 3.14159265358979323846;
    return uint32_t(int64_t(grados * 4294967296.0 / 360.0));
}

float Alcance(const TamanoBoquete& t)
{
    return t.medioAncho * t.medioAncho + t.fondo * t.fondo - 4.0f * t.separacion * t.separacion;
}

int32_t GrabaCargaLinea(int32_t d, LineaParedRompible& l, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &l.aspecto, f) || GrabaCargaValor(d, &l.escenario, f) ||
                   GrabaCargaVector(d, &l.inicio, f) || GrabaCargaVector(d, &l.fin, f) ||
                   GrabaCargaValor(d, &l.altura, f)
               ? 1
               : 0;
}

int32_t GrabaCargaCampos(int32_t d, BoquetePared& b, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &b.escenario, f) || GrabaCargaVector(d, &b.posicion, f) ||
                   GrabaCargaValor(d, &b.angulo, f) || GrabaCargaValor(d, &b.aspecto, f)
               ? 1
               : 0;
}

}  // namespace

TamanoBoquete GetTamanoBoquete(int32_t aspecto)
{
    for (const FilaTamano& f : TAMANOS)
        if (GetIdAspecto(f.aspecto) == aspecto) return f.tamano;
    return TAMANO_OTRO;
}

BoquetePared::BoquetePared() = default;
BoquetePared::~BoquetePared() = default;
LineasParedesRompibles::LineasParedesRompibles() = default;
LineasParedesRompibles::~LineasParedesRompibles() = default;

void LineasParedesRompibles::Libera()
{
    boquetes.clear();
    lineas.clear();
}

int32_t LineasParedesRompibles::Lee(const NodoDatos* nodo)
{
    Libera();
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    for (int32_t i = 0; nodo && i < nodo->GetNumHijos(); ++i) {
        const NodoDatos& n = *nodo->GetHijoIndice(i);
        LineaParedRompible l;
        float v[3] = {};
        n.GetVector3("POS_INI", v, 0.0f, 0.0f, 0.0f);
        l.inicio = {v[0], v[1], v[2]};
        n.GetVector3("POS_END", v, 0.0f, 0.0f, 0.0f);
        l.fin = {v[0], v[1], v[2]};
        char nombre[32] = {};
        n.GetCadena("ESCENARIO", nombre, sizeof nombre, "");
        l.escenario = escenarios && nombre[0] ? escenarios->BuscaIndice(nombre) : -1;
        n.GetCadena("ASPECTO", nombre, sizeof nombre, "");
        l.aspecto = GetIdAspecto(nombre);
        l.altura = n.GetFloat("ALTURA", 30.0f);
        lineas.push_back(l);
    }
    cargado = 1;
    return 0;
}

void LineasParedesRompibles::AplicaExplosion(const ParteExplosion& parte)
{
    const int32_t escena = GetIndiceEscenarioPoligono(parte.poligono);
    for (const LineaParedRompible& l : lineas) {
        if (l.escenario < 0 || l.escenario != escena) continue;
        if (!(l.inicio.z - parte.semialtura < parte.z && parte.z < l.inicio.z + l.altura)) continue;
        const float dx = l.fin.x - l.inicio.x, dy = l.fin.y - l.inicio.y;
        const float largo = std::sqrt(dx * dx + dy * dy);
        if (!(largo > 0.0f)) continue;
        const float rx = parte.x - l.inicio.x, ry = parte.y - l.inicio.y;
        const float cruz = rx * dy - ry * dx, punto = rx * dx + ry * dy;
        const float s = std::isfinite(cruz) ? cruz / largo : 0.0f;
        float u = std::isfinite(punto) ? punto / (largo * largo) : 0.0f;
        const float margen = MARGEN_EXTREMO / largo;
        if (u >= 1.0f + margen || u <= -margen) continue;
        if (u >= 1.0f) u = CASI_EXTREMO;
        if (u < 0.0f) u = 0.0f;
        if (!(std::fabs(s) < parte.radio)) continue;
        Vector3D p{l.inicio.x + u * dx, l.inicio.y + u * dy, 0.0f};
        const uint32_t angulo = AnguloBinario(std::atan2(double(-dy), double(-dx)));
        // The breach is fitted inside the line.
        const TamanoBoquete t = GetTamanoBoquete(l.aspecto);
        const float w = t.medioAncho / largo;
        const float desvio = u <= w ? (w - u) * largo : (u < 1.0f - w ? 0.0f : (1.0f - u - w) * largo);
        const Vector3D e{l.fin.x - l.inicio.x, l.fin.y - l.inicio.y, l.fin.z - l.inicio.z};
        const float largo3 = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
        p.x += desvio * e.x / largo3;
        p.y += desvio * e.y / largo3;
        p.z = l.inicio.z + desvio * e.z / largo3;
        GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(l.escenario);
        PoligonoMapa* poligono = g ? g->GetPoligonoBajoPunto(p.x, p.y, p.z) : nullptr;
        if (!IsBoqueteCerca(l.escenario, p, l.aspecto)) CreaBoquete(l.escenario, poligono, p, angulo, l.aspecto);
    }
}

bool LineasParedesRompibles::IsBoqueteCerca(int32_t escenario, const Vector3D& p, int32_t aspecto) const
{
    const TamanoBoquete a = GetTamanoBoquete(aspecto);
    for (const auto& b : boquetes) {
        if (b->escenario != escenario) continue;
        const TamanoBoquete t = GetTamanoBoquete(b->aspecto);
        if (!(p.z > b->posicion.z - a.alto && p.z < b->posicion.z + t.alto)) continue;
        const float dx = p.x - b->posicion.x, dy = p.y - b->posicion.y;
        if (dx * dx + dy * dy < Alcance(a) + Alcance(t)) return true;
    }
    return false;
}

void LineasParedesRompibles::CreaBoquete(int32_t escenario, PoligonoMapa* poligono, const Vector3D& p, uint32_t angulo,
                                         int32_t aspecto)
{
    auto b = std::make_unique<BoquetePared>();
    b->escenario = escenario;
    b->posicion = p;
    b->angulo = angulo;
    b->aspecto = aspecto;
    b->poligono = poligono;
    const TamanoBoquete t = GetTamanoBoquete(aspecto);
    const Punto2D huella[4] = {
        {-t.medioAncho, 0.0f}, {-t.medioAncho, -t.fondo}, {t.medioAncho, -t.fondo}, {t.medioAncho, 0.0f}};
    auto animador = std::make_unique<AnimadorSimple>();
    // A scenario that shows nothing gives no graphic: the breach stays, unseen.
    if (animador->ConfiguraConLista(escenario, ANIMACION_BOQUETE, 4, huella, t.alto / 2.0f, false) == 0) {
        animador->SetAnimacionActual(aspecto);
        animador->SetCapa2(true);
        animador->SetActivo(true);
        b->animador = std::move(animador);
    }
    boquetes.push_back(std::move(b));
}

void LineasParedesRompibles::Actualiza()
{
    for (const auto& b : boquetes)
        if (b->animador)
            b->animador->Actualiza(b->poligono, b->angulo, b->posicion.x, b->posicion.y, b->posicion.z, false);
}

void LineasParedesRompibles::ActualizaVisibles()
{
    for (const auto& b : boquetes)
        if (b->animador)
            b->animador->ActualizaSiVisible(b->angulo, b->posicion.x, b->posicion.y, b->posicion.z, b->poligono,
                                            b->escenario);
}

int32_t LineasParedesRompibles::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        if (Carga(flujo) == 0) return 0;
        Libera();
        cargado = 0;
        return 1;
    }
    if (GrabaCargaValor(GRABA, &cargado, flujo)) return 1;
    if (cargado != 1) return 0;
    int32_t cuenta = int32_t(boquetes.size());
    if (GrabaCargaValor(GRABA, &cuenta, flujo)) return 1;
    for (const auto& b : boquetes) {
        int32_t conAnimador = b->animador ? 1 : 0;
        if (GrabaCargaPoligono(GRABA, &b->poligono, flujo) || GrabaCargaCampos(GRABA, *b, flujo) ||
            GrabaCargaValor(GRABA, &conAnimador, flujo) || (b->animador && b->animador->Serializa(GRABA, flujo)))
            return 1;
    }
    cuenta = int32_t(lineas.size());
    if (GrabaCargaValor(GRABA, &cuenta, flujo)) return 1;
    for (LineaParedRompible& l : lineas)
        if (GrabaCargaLinea(GRABA, l, flujo)) return 1;
    return 0;
}

int32_t LineasParedesRompibles::Carga(FlujoGrabaCarga* flujo)
{
    Libera();
    if (GrabaCargaValor(CARGA, &cargado, flujo) || cargado > 1) return 1;
    if (cargado == 0) return 0;
    int32_t cuenta = 0;
    if (GrabaCargaValor(CARGA, &cuenta, flujo)) return 1;
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / TAM_MINIMO_BOQUETE) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        auto b = std::make_unique<BoquetePared>();
        int32_t conAnimador = 0;
        if (GrabaCargaPoligono(CARGA, &b->poligono, flujo) || GrabaCargaCampos(CARGA, *b, flujo) ||
            GrabaCargaValor(CARGA, &conAnimador, flujo) || b->escenario < -1)
            return 1;
        if (conAnimador) {
            b->animador = std::make_unique<AnimadorSimple>();
            if (b->animador->Serializa(CARGA, flujo)) return 1;
        }
        boquetes.push_back(std::move(b));
    }
    if (GrabaCargaValor(CARGA, &cuenta, flujo)) return 1;
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / TAM_LINEA) return 1;
    lineas.resize(size_t(cuenta));
    for (LineaParedRompible& l : lineas)
        if (GrabaCargaLinea(CARGA, l, flujo) || l.escenario < -1) return 1;
    return 0;
}
