#include "Juego/Mundo/AccionesJuego.h"

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/MarcoLocal.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "data/Dificultad.h"

int32_t ServiciosAccionesMundo::GetIndiceEscenario(PoligonoMapa* poligono)
{
    return g_Mundo != nullptr && poligono != nullptr ? g_Mundo->GetEscenarioDePoligono(poligono) : -1;
}

PoligonoMapa* ServiciosAccionesMundo::GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto)
{
    GeometriaEscenario* g = g_Mundo != nullptr ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g != nullptr ? g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z) : nullptr;
}

bool ServiciosAccionesMundo::AlcanzaPoligono(PoligonoMapa* desde, const Vector3D& inicio, const Vector3D& fin,
                                             PoligonoMapa* meta, Vector3D& parada, bool& hayParada)
{
    hayParada = false;
    const GeometriaEscenario* g = desde != nullptr ? desde->geometria : nullptr;
    if (g == nullptr) return false;
    RecorridoSegmento recorrido;
    if (g->IsPoligonoAlcanzableRecto(inicio, fin, desde, meta, &parada, &recorrido)) return true;
    hayParada = recorrido.poligonoCaida != nullptr;
    return false;
}

void ServiciosAccionesMundo::CreaExplosion(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor)
{
    if (g_Mundo != nullptr) g_Mundo->CreaExplosion(centro, poligono, tipo, autor);
}

void ServiciosAccionesMundo::ReproduceSonido(const char* codigo, const Vector3D& punto, int32_t escenario,
                                             int32_t parametro, float volumen)
{
    if (codigo != nullptr) ::ReproduceSonido(CodigoCuatroLetras(codigo), punto, escenario, parametro, nullptr, volumen);
}

void ServiciosAccionesMundo::EmiteRuido(const char* codigo, const Vector3D& punto, PoligonoMapa* poligono, Bicho* bicho)
{
    if (codigo != nullptr) ::EmiteRuido(CodigoCuatroLetras(codigo), punto, poligono, bicho);
}

int32_t ServiciosAccionesMundo::PrecargaSonido(const char* codigo)
{
    return codigo != nullptr ? ::PrecargaSonido(CodigoCuatroLetras(codigo)) : 1;
}

int32_t ServiciosAccionesMundo::GetDificultadActual() { return GetDificultadDatos(); }

bool ServiciosAccionesMundo::BuscaVehiculoEnVista(const Vector3D& punto, PoligonoMapa* poligono)
{
    return IsPuntoEnVehiculo(&punto, poligono);
}
