#include "Juego/Personajes/AURomperCuello.h"

#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

AURomperCuello::~AURomperCuello()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AURomperCuello::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AURomperCuello::LimpiaCampos()
{
    estado = CUELLO_INACTIVA;
    victima = nullptr;
    victimaMarcada = 0;
    graficosEnganchados = 0;
}

int32_t AURomperCuello::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AURomperCuello::IsVictimaValida() const
{
    return !IsMuerto(victima) && bicho != nullptr && !bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_SIN_ATAQUE);
}

// ---- Orders ------------------------------------------------------------------------------------

bool AURomperCuello::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_ROMPE_CUELLO && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_ROMPE_CUELLO) {
        Empieza(*orden);
    } else if (estado == CUELLO_A_ESPALDA && IsErguido()) {
        Frena();
        estado = CUELLO_FRENANDO;
    } else {
        Termina();
    }
    return true;
}

void AURomperCuello::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nueva = p != nullptr ? p->bicho : nullptr;
    // A new victim while running: the one marked so far is let go first, so that it hears its
    // release and the new one its mark.
    if (nueva != victima) {
        if (victimaMarcada) MarcaVictima(false);
        if (graficosEnganchados) {
            if (Animador* a = victima != nullptr ? victima->GetAnimador() : nullptr) a->Desengancha();
            graficosEnganchados = 0;
        }
    }
    victima = nueva;
    if (!IsVictimaValida()) {
        Termina();
        return;
    }
    const float rumbo = UnidadesARadianes(int32_t(victima->GetAngulo()));
    const Vector3D& v = victima->GetPosicion();
    const Vector3D punto{v.x - DISTANCIA_ESPALDA * std::cos(rumbo), v.y - DISTANCIA_ESPALDA * std::sin(rumbo), v.z};
    // The floor under that point; off the victim's own floor (behind a wall, say) the walk is
    // asked to the victim's floor all the same, and refused.
    PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(victima->GetEscenario(), punto);
    const PosMundo espalda{punto.x, punto.y, punto.z, suelo != nullptr ? suelo : victima->GetPoligono()};
    if (compor->IrAPunto(espalda, orden.correr == 1, Postura()) != 0) {
        Termina();
        return;
    }
    MarcaVictima(true);
    compor->SetEnAccion(true);
    estado = CUELLO_A_ESPALDA;
}

void AURomperCuello::MarcaVictima(bool marca)
{
    if (victima == nullptr || (victimaMarcada != 0) == marca) return;
    victima->RecibeEvento(marca ? EVENTO_MARCADA : EVENTO_LIBERADA, bicho);
    victima->SetMotorEvitaBichos(marca ? 0 : 1);
    bicho->SetMotorEvitaBichos(marca ? 0 : 1);
    victimaMarcada = marca ? 1 : 0;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AURomperCuello::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case CUELLO_A_ESPALDA:
        if (movimiento == GM_EN_CURSO) {
            if (!IsVictimaValida()) Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsVictimaValida()) {
                Termina();
                break;
            }
            compor->EncararAngulo(victima->GetAngulo());
            estado = CUELLO_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case CUELLO_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO)
            EligePostura();
        else if (movimiento == GM_FALLIDO)
            Termina();
        break;
    case CUELLO_LEVANTANDOSE:
    case CUELLO_AGACHANDOSE:
        if (movimiento == GM_CONSEGUIDO)
            AcercamientoFinal();
        else if (movimiento == GM_FALLIDO)
            Termina();
        break;
    case CUELLO_ACERCANDOSE:
        if (movimiento == GM_EN_CURSO) {
            if (!IsVictimaValida()) Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            Golpea();
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case CUELLO_GOLPEANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO || !IsVictimaValida()) Termina();
        break;
    case CUELLO_FRENANDO:
        if (movimiento != GM_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AURomperCuello::EligePostura()
{
    if (!IsVictimaValida()) {
        Termina();
        return;
    }
    const bool victimaAgachada = IsAgachado(victima);
    const bool agachado = IsAgachado(bicho);
    if (victimaAgachada && !agachado) {
        compor->CambiaEstadoLogico(EL_AGACHADO, nullptr);
        estado = CUELLO_AGACHANDOSE;
    } else if (!victimaAgachada && agachado) {
        compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
        estado = CUELLO_LEVANTANDOSE;
    } else {
        AcercamientoFinal();
    }
}

void AURomperCuello::AcercamientoFinal()
{
    if (!IsVictimaValida() || compor->IrAPuntoManejo(victima, false, MANEJO_CUELLO) != 0) {
        Termina();
        return;
    }
    estado = CUELLO_ACERCANDOSE;
}

void AURomperCuello::Golpea()
{
    if (!IsVictimaValida()) {
        Termina();
        return;
    }
    if (Animador* a = victima->GetAnimador()) a->EnganchaABicho(bicho);
    graficosEnganchados = 1;
    compor->EncararAngulo(victima->GetAngulo() + AnguloAnimacion(ANIM_ROMPER_CUELLO));
    compor->PonAnimacion(IsAgachado(bicho) ? ANIM_ROMPER_CUELLO_EN_TIERRA : ANIM_ROMPER_CUELLO);
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO);
    const Vector3D& p = bicho->GetPosicion();
    ImpactoBicho impacto;
    impacto.fuente = bicho;
    impacto.descriptor = &descriptor;
    impacto.x = p.x;
    impacto.y = p.y;
    impacto.z = p.z;
    impacto.poligono = bicho->GetPoligono();
    victima->RecibeEvento(EVENTO_IMPACTO, &impacto);
    estado = CUELLO_GOLPEANDO;
}

void AURomperCuello::Finaliza(int32_t motivo)
{
    if (bicho != nullptr) MarcaVictima(false);
    if (graficosEnganchados) {
        if (Animador* a = victima != nullptr ? victima->GetAnimador() : nullptr) a->Desengancha();
        graficosEnganchados = 0;
    }
    if (compor != nullptr) {
        compor->SetEnAccion(false);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

// ---- Saving ------------------------------------------------------------------------------------

int32_t AURomperCuello::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
                      GrabaCargaValor(direccion, &victimaMarcada, flujo) == 0 &&
                      GrabaCargaValor(direccion, &graficosEnganchados, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    // A state outside the table, or a running attack whose victim is not in this world, is a
    // damaged save.
    if (!bien || estado < CUELLO_INACTIVA || estado > CUELLO_FRENANDO || victimaMarcada > 1 ||
        graficosEnganchados > 1 || (estado != CUELLO_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
