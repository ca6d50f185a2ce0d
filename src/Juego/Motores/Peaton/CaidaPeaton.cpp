// Falls and landings: the per-tick handlers of the falls (plain, toward a point, head first, the
// drop out of a head-first throw) and of the landing; the sound and the noise enemies hear from
// a set height up, the damage of a fall too high for the character, and the body's volume when a
// posture changes it. A fall gains 3 units of downward speed a tick and lands on the first tick
// whose step would go under the floor.
#include <cmath>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/ParGlobal.h"

namespace {

constexpr uint32_t CAIDO_O_ABATIDO = 0x01 | 0x20;  // dead, out of action (entity word)
constexpr int32_t PLANTILLA_IMPACTO_CAIDA = 23;
constexpr float VOLUMEN_ATERRIZAJE = 0.75f;
constexpr int32_t RADIO_SELECCION_POSTURA = 30;
constexpr float ANCHO_SELECCION_POSTURA = 10.0f;
constexpr int32_t PLANTILLA_IMPACTO_APLASTADO = 10;  // the hit of a body that fell on a creature
constexpr int32_t APROXIMACION_AGUA = 2;
constexpr int32_t APROXIMACION_TIERRA = 4;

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

// ---- The falls -------------------------------------------------------------------------------------

void SaltoPeaton::EmpiezaCaida(MotorPeaton& m, bool haciaPunto)
{
    m.EmpiezaCaida();
    if (haciaPunto) m.SetEstado(EP_CAYENDO_HACIA_PUNTO);
}

void SaltoPeaton::CaeHerido(MotorPeaton& m)
{
    m.SetEstado(EP_CAE_HERIDO_BARANDA_T2);
    m.PonAnimacionMotor(ANIM_POSTE_CAERSE_HERIDO_T2, -1);
}

void SaltoPeaton::EligeAterrizaje(MotorPeaton& m)
{
    if (m.inmovilizado) {
        CaeHerido(m);
        return;
    }
    const PoligonoMapa* p = m.destino.poligono;
    if (p != nullptr &&
        (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO)) {
        m.SetBloqueo(false);
        EmpiezaCaida(m, false);
        return;
    }
    const float altura = std::fabs(m.zInicioCaida - m.destino.destino.z);
    Aterriza(m, m.CompruebaCaida(altura, m.destino));
}

void SaltoPeaton::Aterriza(MotorPeaton& m, bool duro)
{
    Bicho* b = m.bicho;
    if (duro) {
        m.PonAnimacionMotor(ANIM_CAIDA_GRANDE, b->GetFramesAnimacion(ANIM_CAIDA_GRANDE) - 1);
    } else if (m.aterrizajeIniciado) {
        m.cuentaAnimacion = b->GetFramesAnimacion(ANIM_SALTO_BARANDA_T4);
    } else {
        m.PonAnimacionMotor(ANIM_SALTO_BARANDA_T4, -1);
    }
    if (m.cuentaAnimacion < 1) m.cuentaAnimacion = 1;
    m.poligonoAterrizaje = nullptr;
    m.SetEstado(EP_ATERRIZANDO);
    b->SetEstadoFisico(FST_ANDANDO);
    m.PideReposoEnTierra();
    m.velocidadVertical = 0.0f;
}

void SaltoPeaton::AnticipaAterrizaje(MotorPeaton& m, float suelo)
{
    const Vector3D& q = m.destino.destino;
    if (q.z + m.velocidadVertical > suelo || m.IsCaidaDanina(std::fabs(m.zInicioCaida - suelo))) return;
    m.PonAnimacionMotor(ANIM_SALTO_BARANDA_T4, -1);
    m.aterrizajeIniciado = 1;
}

void SaltoPeaton::CaidaBloqueada(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.poligonoAterrizaje = nullptr;
    Bicho* otro = m.bichoBloqueador;
    if (otro == nullptr) {
        // Stopped by the floor rule: the fall ends where the character is.
        m.actividad = ACT_LIBRE;
        m.SetBloqueo(false);
        m.PonEstadoFinalizando();
        m.PideAnimacionReposo();
        b->QuitaPosAnimForzada();
        return;
    }
    // The body fell on a creature: put beside it, or the creature's hit taken.
    const PoligonoMapa* suelo = b->GetPoligono();
    const bool agua = suelo != nullptr && IsTerrenoAgua(suelo->tipoTerreno);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    const uint32_t rumbo = medidas_peaton::RumboHacia(otro->GetPosicion(), b->GetPosicion());
    if (BuscaPuntoAproximacionBicho(otro, b, &punto, &poligono, agua ? APROXIMACION_AGUA : APROXIMACION_TIERRA, nullptr,
                                    false, rumbo) &&
        poligono != nullptr) {
        punto.z = poligono->GetAlturaEn(punto.x, punto.y);
        m.ColocaEnPunto(punto, poligono);
        m.QuitaAnimacionMotor();
        m.FinalizaMovimiento();
        m.estado = MOV_TERMINADO;
        m.actividad = ACT_LIBRE;
        m.ActualizaTipoSuelo();
        m.PideAnimacionReposo();
        return;
    }
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO_APLASTADO);
    ImpactoBicho impacto;
    impacto.fuente = otro;
    impacto.descriptor = &descriptor;
    impacto.x = b->GetPosicion().x;
    impacto.y = b->GetPosicion().y;
    impacto.z = b->GetPosicion().z;
    impacto.poligono = b->GetPoligono();
    b->RecibeEvento(EVENTO_IMPACTO, &impacto);
}

void MotorPeaton::PasoCayendo()
{
    if (bicho == nullptr) return;
    SaltoPeaton::PasoCaida(*this);
    PoligonoMapa* aterrizaje = poligonoAterrizaje;
    if (aterrizaje != nullptr) {
        destino.poligono = aterrizaje;
    } else if (aterrizajeIniciado) {
        destino.poligono = bicho->GetPoligono();
    }
    bichoBloqueador = nullptr;
    if (destino.poligono == nullptr || !IsPasoAceptado(destino)) {
        SaltoPeaton::CaidaBloqueada(*this);
        return;
    }
    Vector3D& q = destino.destino;
    const float a = destino.poligono->GetAlturaEn(q.x, q.y);
    if (IsTerrenoAgua(destino.poligono->tipoTerreno)) {
        if (a > q.z) {
            q.z = a;
            SaltoPeaton::Aplica(*this);
            poligonoAterrizaje = nullptr;
            CaeAlAgua(IsBloqueado());
            return;
        }
    } else if (a > q.z) {
        q.z = a;
        const bool duro = CompruebaCaida(std::fabs(zInicioCaida - a), destino);
        if (aterrizaje != nullptr) {
            q.x = bicho->GetPosicion().x;
            q.y = bicho->GetPosicion().y;
            q.z = aterrizaje->GetAlturaEn(q.x, q.y);
        }
        SaltoPeaton::Aterriza(*this, duro);
    } else {
        SaltoPeaton::AnticipaAterrizaje(*this, a);
    }
    SaltoPeaton::Aplica(*this);
}

void MotorPeaton::PasoCayendoHaciaPunto()
{
    if (bicho == nullptr) return;
    SaltoPeaton::PasoCaidaHaciaPunto(*this);
    bichoBloqueador = nullptr;
    if (HayObstaculoEnDestino(&destino)) return;
    if (poligonoAterrizaje == nullptr) {
        SaltoPeaton::CaidaBloqueada(*this);
        return;
    }
    if (destino.poligono == nullptr) destino.poligono = poligonoAterrizaje;
    Vector3D& q = destino.destino;
    const float a = destino.poligono->GetAlturaEn(q.x, q.y);
    if (!(a > q.z)) {
        if (!IsTerrenoAgua(destino.poligono->tipoTerreno)) SaltoPeaton::AnticipaAterrizaje(*this, a);
        SaltoPeaton::Aplica(*this);
        return;
    }
    // Reached the floor or the water: on the target point.
    PoligonoMapa* p = poligonoAterrizaje;
    q = Vector3D{posReferencia.x, posReferencia.y, p->GetAlturaEn(posReferencia.x, posReferencia.y)};
    destino.poligono = p;
    if (IsTerrenoAgua(p->tipoTerreno)) {
        destino.dx = destino.dy = 0.0f;
        SaltoPeaton::Aplica(*this);
        poligonoAterrizaje = nullptr;
        CaeAlAgua(IsBloqueado());
        return;
    }
    const bool duro = CompruebaCaida(std::fabs(zInicioCaida - q.z), destino);
    SaltoPeaton::Aterriza(*this, duro);
    SaltoPeaton::Aplica(*this);
}

void MotorPeaton::PasoCayendoDeCabeza()
{
    if (bicho == nullptr) return;
    SaltoPeaton::PasoCaida(*this);
    bichoBloqueador = nullptr;
    if (destino.poligono == nullptr || !IsPasoAceptado(destino)) {
        SaltoPeaton::CaidaBloqueada(*this);
        return;
    }
    Vector3D& q = destino.destino;
    const float a = destino.poligono->GetAlturaEn(q.x, q.y);
    if (!(a > q.z)) {
        SaltoPeaton::Aplica(*this);
        return;
    }
    q.z = a;
    bicho->QuitaPosAnimForzada();
    poligonoAterrizaje = nullptr;
    if (IsTerrenoAgua(destino.poligono->tipoTerreno)) {
        SaltoPeaton::Aplica(*this);
        CaeAlAgua(IsBloqueado());
        return;
    }
    // A head-first fall that meets dry ground lands like any other.
    SaltoPeaton::Aterriza(*this, CompruebaCaida(std::fabs(zInicioCaida - a), destino));
    SaltoPeaton::Aplica(*this);
}

void MotorPeaton::PasoCayendo122()
{
    if (bicho == nullptr) return;
    // The drop of a head-first throw: its take-off animation gives the arc's length.
    SaltoPeaton::PasoParabola(*this, bicho->GetFramesAnimacion(ANIM_TIRAR_CABEZA_T1));
    const int32_t antes = cuentaAnimacion--;
    if (destino.poligono == nullptr) return;
    Vector3D& q = destino.destino;
    bool cae = false;
    if (antes <= 1) {
        PonAnimacionMotor(ANIM_TIRAR_CABEZA_T2, -1);
        cae = true;
    } else if (destino.poligono->IsTransitable() && destino.poligono->GetAlturaEn(q.x, q.y) > q.z) {
        q.z = destino.poligono->GetAlturaEn(q.x, q.y);
        cae = true;
    }
    if (cae) {
        SetBloqueo(false);
        SetEstado(EP_CAYENDO_DE_CABEZA);
        caidaDeCabeza = 1;
        tipoEspecial = 1;
        bicho->SetEstadoFisico(FST_CAYENDO);
        escenarioInicioCaida = bicho->GetEscenario();
        peticion.PonCapa2(0);
        velocidad = Punto2D{};
        zInicioCaida = q.z;
    }
    const Punto2D v = velocidad;
    SaltoPeaton::Aplica(*this);
    if (cae) velocidad = v;
}

void MotorPeaton::PasoAterrizando()
{
    if (cuentaAnimacion-- > 1) return;
    DejaLibreEnSuelo();
}
