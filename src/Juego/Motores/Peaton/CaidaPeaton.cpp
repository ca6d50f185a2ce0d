// Landings after a fall: the sound and the noise enemies hear from a set height up, the damage
// of a fall too high for the character, and the body's volume when a posture changes it.
#include <cmath>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "data/ParGlobal.h"

namespace {

constexpr uint32_t CAIDO_O_ABATIDO = 0x01 | 0x20;  // dead, out of action (entity word)
constexpr int32_t PLANTILLA_IMPACTO_CAIDA = 23;
constexpr float VOLUMEN_ATERRIZAJE = 0.75f;
constexpr int32_t RADIO_SELECCION_POSTURA = 30;
constexpr float ANCHO_SELECCION_POSTURA = 10.0f;

// The height from which a landing is heard; its index is looked up until found, then kept. With
// the parameter missing no landing is heard.
float DistanciaCaidaConRuido()
{
    static int32_t s_indice = -1;
    if (g_ParGlobal == nullptr) return INFINITY;
    if (s_indice < 0) s_indice = g_ParGlobal->BuscaDato("DISTANCIA_CAIDA_CON_RUIDO");
    if (g_ParGlobal->GetDato(s_indice) == nullptr) return INFINITY;
    return g_ParGlobal->GetDatoFloat(s_indice, INFINITY);
}

}  // namespace

bool MotorPeaton::CompruebaCaida(float altura, Desplazamiento& paso)
{
    if (bicho == nullptr) return false;
    PoligonoMapa* p = paso.poligono;
    if (p != nullptr && !(DistanciaCaidaConRuido() > altura)) {
        const bool orilla = p->tipoTerreno == TERRENO_ORILLA;
        const int32_t escena = GetEscenarioDePoligono(p);
        // A character of the second variant lands with the second group of sounds.
        const int32_t grupo = bicho->GetVariante() != 0 ? 2 : 1;
        ReproduceSonido(CodigoCuatroLetras(orilla ? "NDR4" : "SAHI"), paso.destino, escena, grupo, nullptr,
                        VOLUMEN_ATERRIZAJE);
        EmiteRuido(CodigoCuatroLetras(orilla ? "CAAG" : "CAAL"), paso.destino, p, bicho);
    }
    if (bicho->IsEstado(PALABRA_ENTIDAD, CAIDO_O_ABATIDO)) return false;
    return DanoPorCaida(altura, paso);
}

bool MotorPeaton::IsCaidaDanina(float altura)
{
    return bicho != nullptr && bicho->GetBandoActual() == BANDO_ALIADO && !(bicho->GetAlturaCaidaMax() > altura);
}

bool MotorPeaton::DanoPorCaida(float altura, Desplazamiento& paso)
{
    if (bicho == nullptr || paso.poligono == nullptr || (paso.poligono->flags & POLIGONO_COLCHONETA) != 0) {
        return false;
    }
    if (bicho->GetBandoActual() != BANDO_ALIADO || bicho->GetAlturaCaidaMax() > altura) return false;
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO_CAIDA);
    ImpactoBicho impacto;
    impacto.fuente = bicho;
    impacto.descriptor = &descriptor;
    impacto.x = paso.destino.x;
    impacto.y = paso.destino.y;
    impacto.z = paso.destino.z;
    impacto.poligono = paso.poligono;
    bicho->RecibeEvento(EVENTO_IMPACTO, &impacto);
    return true;
}

void MotorPeaton::AjustaVolumen(float altura, int32_t valor, bool cilindro)
{
    if (bicho == nullptr) return;
    if (VolumenColision* volumen = bicho->GetVolumenColision()) volumen->altura = altura;
    bicho->AplicaGel(valor);
    if (cilindro) {
        bicho->SetVolSeleccionCilindro(RADIO_SELECCION_POSTURA);
    } else {
        bicho->SetVolSeleccionRect(ANCHO_SELECCION_POSTURA, altura);
    }
}
