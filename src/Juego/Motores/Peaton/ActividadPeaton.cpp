// Ending the current activity: before a new movement starts, or when one is stopped or refused,
// the character leaves what it was doing in a consistent state, or answers that it cannot now.
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

static_assert(EP_BARRA_HACIA_EXTREMO == 97 && EP_BARRA_HACIA_PUNTO == 98, "the stops on a bar");

namespace {

constexpr int32_t CODIGO_PEGADO_PARED = 6;
constexpr int32_t CODIGO_PALO_QUIETO = 31;
constexpr int32_t CODIGO_BARRA_QUIETO = 14;
constexpr int32_t CODIGO_SUJETANDO_GANCHO = 32;
constexpr int32_t CODIGO_NADAR_LENTO = 41;
constexpr int32_t CODIGO_NADAR = 42;
constexpr int32_t CUENTA_PALO_QUIETO = 5;
constexpr int32_t CODIGO_ESCALA_QUIETO = 11;
constexpr int32_t CODIGO_ESCALA_QUIETO_VARIANTE = 12;  // also a hook rope's
constexpr int32_t CODIGO_MURO_QUIETO = 13;
constexpr int32_t CODIGO_FACHADA_QUIETO = 30;

}  // namespace

void MotorPeaton::DetieneMarcha()
{
    velocidadMarcha = 0.0f;
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
}

bool MotorPeaton::TerminaActividad()
{
    const int32_t estadoInicial = estadoPeaton;
    bool terminada = false;
    switch (actividad) {
    case ACT_LIBRE: {
        DetieneMarcha();
        velocidadVertical = 0.0f;
        giroActual = 0;
        PonEstadoNormal();
        const int32_t capa3 = peticion.GetUltimaCapa2();
        // A swimmer stops into its floating idle.
        if ((capa3 == CODIGO_NADAR_LENTO || capa3 == CODIGO_NADAR) && tieneNadoQuieto && !inmovilizado)
            PonAnimacionMotor(ANIM_NADAR_A_QUIETO_NADAR, 0);
        terminada = true;
        break;
    }
    case ACT_DE_LADO:
        DetieneMarcha();
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_MONTADO:
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_POSTURA_ESTATICA: terminada = true; break;
    case ACT_BARRA:
        if (estadoInicial == EP_BARRA_HACIA_EXTREMO || estadoInicial == EP_BARRA_HACIA_PUNTO) {
            SetEstado(EP_BARRA_QUIETO);
            movimientoLibre = 0;
            peticion.PonCapa2(0);
            peticion.PonBase(CODIGO_BARRA_QUIETO);
            PonAnimacionMotor(ANIM_PARAR_EN_BARRA, -1);
            if (bicho != nullptr) bicho->SetEstadoFisico(FST_PASANDO_CABLE);
            terminada = true;
        }
        break;
    case ACT_PARED:
        SetEstado(EP_PEGADO_PARED);
        movimientoLibre = 0;
        peticion.PonCapa2(0);
        peticion.PonBase(CODIGO_PEGADO_PARED);
        if (bicho != nullptr) bicho->SetEstadoFisico(FST_PEGADO_PARED);
        terminada = true;
        break;
    case ACT_PALO:
        SetEstado(EP_PALO_QUIETO);
        if (bicho != nullptr) bicho->SetEstadoFisico(FST_TREPANDO);
        peticion.PonCapa2(0);
        peticion.PonBase(CODIGO_PALO_QUIETO);
        movimientoLibre = 0;
        cuentaAnimacion = CUENTA_PALO_QUIETO;
        terminada = true;
        break;
    case ACT_BUCEO:
        SetEstado(EP_BUCEANDO);
        PideReposoBuceando();
        terminada = true;
        break;
    case ACT_CAMBIO_POSTURA:
        AplicaPostura();
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_SUJETANDO_GANCHO:
        DetieneMarcha();
        giroActual = 0;
        QuitaAnimacionMotor();
        SetEstado(EP_FINALIZANDO);
        velocidadVertical = 0.0f;
        estado = MOV_TERMINADO;
        peticion.PonBase(CODIGO_SUJETANDO_GANCHO);
        modoSuelo = SUELO_TIERRA;
        peticion.Aplica();
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_ESCALA: terminada = TerminaEscala(estadoInicial); break;
    case ACT_GARFIO: terminada = TerminaGarfio(estadoInicial); break;
    case ACT_FACHADA: terminada = AbandonaFachada(); break;
    default:
        // In the air, at a corner, at a gutter, changing supports, falling, in a cabin: the
        // activity cannot be ended from outside.
        break;
    }
    if (!terminada) return false;
    if (TablaEstadosPeaton[estadoInicial].flags & EPF_ANIMACION_PROPIA) QuitaAnimacionMotor();
    return true;
}

// ---- Ladders, hook ropes and facades ---------------------------------------------------------------

void MotorPeaton::SueltaSoporte()
{
    escalaEnUso = garfioEnUso = nullptr;
    if (bicho != nullptr) bicho->SetVelocidadAnimacion(velocidadAnimacion);
}

void MotorPeaton::TerminaEnSuelo()
{
    if (bicho != nullptr) {
        bicho->QuitaPosAnimMotor();
        bicho->QuitaPosAnimForzada();
    }
    actividad = ACT_LIBRE;
    ActualizaTipoSuelo();
    PideAnimacionReposo();
    SetEstado(EP_FINALIZANDO);
    estado = MOV_TERMINADO;
    velocidadVertical = 0.0f;
}

bool MotorPeaton::TerminaEscala(int32_t estadoInicial)
{
    ServiciosSoportePeaton& soportes = GetServiciosSoportePeaton();
    // A climbable wall has no ladder entity, and no counts.
    Bicho* escala = escalaEnUso;
    auto quita = [&](int32_t cuenta) {
        if (escala != nullptr) soportes.QuitaOcupante(escala, false, cuenta);
    };
    const int32_t subiendoOBajando = subiendoGarfio ? OCUPANTES_SUBIENDO : OCUPANTES_BAJANDO;
    switch (estadoInicial) {
    case EP_ESCALA_MOVIENDO:
        peticion.PonCapa2(0);
        peticion.PonBase(escala == nullptr                   ? CODIGO_MURO_QUIETO
                         : soportes.IsVarianteEscala(escala) ? CODIGO_ESCALA_QUIETO_VARIANTE
                                                             : CODIGO_ESCALA_QUIETO);
        SetEstado(EP_ESCALA_QUIETO);
        movimientoLibre = 0;
        quita(subiendoOBajando);
        if (escala != nullptr) soportes.AnadeOcupante(escala, false, OCUPANTES_QUIETOS);
        return true;
    case EP_ESCALA_PARANDO:
        peticion.PonCapa2(0);
        peticion.PonBase(escala != nullptr && soportes.IsVarianteEscala(escala) ? CODIGO_ESCALA_QUIETO_VARIANTE
                                                                                : CODIGO_ESCALA_QUIETO);
        SetEstado(EP_ESCALA_QUIETO);
        quita(OCUPANTES_SUBIENDO);
        if (escala != nullptr) soportes.AnadeOcupante(escala, false, OCUPANTES_QUIETOS);
        return true;
    case EP_ESCALA_QUIETO:
    case EP_INTERRUMPIDO: return true;
    case EP_ESCALA_SALE_ARRIBA:
    case EP_ESCALA_ENTRA_ARRIBA:
    case EP_ESCALA_ENTRA_VALLA: {
        const SalidaEscala* salida = escala != nullptr ? soportes.GetSalidaArriba(escala) : nullptr;
        // Without an exit record the ladder family takes the character over the top.
        if (salida == nullptr) return true;
        if (bicho != nullptr) bicho->SetPosicion(salida->posicion, salida->poligono, salida->angulo);
        SueltaSoporte();
        quita(subiendoOBajando);
        TerminaEnSuelo();
        return true;
    }
    case EP_ESCALA_SALE_ARRIBA_2:
    case EP_ESCALA_ENTRA_ARRIBA_ACCESO: quita(subiendoOBajando); break;
    case EP_ESCALA_ENTRA_ABAJO: quita(seguirSubiendo ? OCUPANTES_SUBIENDO : OCUPANTES_QUIETOS); break;
    case EP_ESCALA_ENTRA_ABAJO_ACCESO: quita(OCUPANTES_SUBIENDO); break;
    case EP_ESCALA_SALE_ABAJO:
    case EP_ESCALA_SALE_ABAJO_2: quita(OCUPANTES_BAJANDO); break;
    default: return false;
    }
    SueltaSoporte();
    TerminaEnSuelo();
    return true;
}

bool MotorPeaton::TerminaGarfio(int32_t estadoInicial)
{
    ServiciosSoportePeaton& soportes = GetServiciosSoportePeaton();
    Bicho* garfio = garfioEnUso;
    auto quita = [&](int32_t cuenta) {
        if (garfio != nullptr) soportes.QuitaOcupante(garfio, true, cuenta);
    };
    switch (estadoInicial) {
    case EP_GARFIO_ENTRA_ABAJO: quita(seguirSubiendo ? OCUPANTES_SUBIENDO : OCUPANTES_QUIETOS); break;
    case EP_GARFIO_ENTRA_ARRIBA:
    case EP_GARFIO_ENTRA_VALLA:
    case EP_GARFIO_SALE_VALLA:
    case EP_GARFIO_SALE_ARRIBA:
        // Getting on or off at the top cannot be cut: the state finishes at once instead.
        SalDeEstado();
        return false;
    case EP_GARFIO_MOVIENDO:
    case EP_GARFIO_PARANDO:
        peticion.PonCapa2(0);
        if (garfio != nullptr) peticion.PonBase(CODIGO_ESCALA_QUIETO_VARIANTE);
        SetEstado(EP_GARFIO_QUIETO);
        movimientoLibre = 0;
        quita(subiendoGarfio ? OCUPANTES_SUBIENDO : OCUPANTES_BAJANDO);
        if (garfio != nullptr) soportes.AnadeOcupante(garfio, true, OCUPANTES_QUIETOS);
        return true;
    case EP_GARFIO_QUIETO:
    case EP_INTERRUMPIDO: return true;
    case EP_GARFIO_SALE_ABAJO: quita(OCUPANTES_BAJANDO); break;
    default: return false;
    }
    SueltaSoporte();
    TerminaEnSuelo();
    return true;
}

bool MotorPeaton::AbandonaFachada()
{
    DetieneMarcha();
    velocidadVertical = 0.0f;
    giroActual = 0;
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_FACHADA_QUIETO);
    // A change of facade under way is completed or cancelled; the character stays registered on
    // its facade.
    TerminaCambioFachada();
    PonEstadoNormal();
    return true;
}

void MotorPeaton::AbandonaSoporte()
{
    switch (actividad) {
    case ACT_ESCALA: ParaEnEscala(); break;
    case ACT_CANALON: SaltaBaranda(); break;
    case ACT_PALO: SaltaDesdePalo(); break;
    case ACT_FACHADA: SaltaDesdeFachada(); break;
    default: break;
    }
}
