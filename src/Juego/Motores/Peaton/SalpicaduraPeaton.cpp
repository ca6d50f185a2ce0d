#include "EngineGrafico/Efectos/GEEfecto.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EfectoSalpicadura.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Animadores/DefAnimacion.h"

#include <new>

namespace {

constexpr float VOLUMEN_SALPICADURA = 0.75f;
// The sound channels: the allies' own, and everybody else's.
constexpr int32_t CANAL_ALIADO = 1;
constexpr int32_t CANAL_OTROS = 2;

}  // namespace

bool MotorPeaton::SalpicaEnAgua(const Vector3D& punto, PoligonoMapa* poligono)
{
    if (bicho == nullptr) return false;
    const int32_t bando = bicho->GetBandoActual();
    ReproduceSonido(CodigoCuatroLetras("ZAMB"), punto, GetEscenarioDePoligono(poligono),
                    bando == BANDO_ALIADO ? CANAL_ALIADO : CANAL_OTROS, nullptr, VOLUMEN_SALPICADURA);
    // Enemies hear a splash of anybody but their own.
    if (bando != BANDO_ALEMAN) EmiteRuido(CodigoCuatroLetras("CHP2"), punto, poligono, bicho);

    EfectoSalpicadura* salpicadura = new (std::nothrow) EfectoSalpicadura();
    if (salpicadura == nullptr) return false;
    GELibreriaGrafica* libreria = LibreriaEfectos();
    const int32_t primera =
        libreria != nullptr ? libreria->BuscaIndiceImagen(EfectoSalpicadura::IMAGEN_SALPICADURA) : -1;
    if (salpicadura->Crea(bicho, &punto, poligono, libreria, EfectoSalpicadura::ORDEN_SALPICADURA, primera,
                          EfectoSalpicadura::FRAMES_SALPICADURA, EfectoSalpicadura::MODO_SALPICADURA,
                          EfectoSalpicadura::PASO_VIDA_SALPICADURA) != 0) {
        delete salpicadura;
        return false;
    }
    salpicadura->Inicia();
    return EntregaEfectoAnimadoMundo(salpicadura);
}
