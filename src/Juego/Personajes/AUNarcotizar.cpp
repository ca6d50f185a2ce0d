#include "Juego/Personajes/AUNarcotizar.h"

#include <utility>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

AUNarcotizar::~AUNarcotizar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUNarcotizar::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUNarcotizar::LimpiaCampos()
{
    estado = NARCOTIZAR_INACTIVA;
    victima = nullptr;
    efectoAplicado = 0;
}

int32_t AUNarcotizar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUNarcotizar::IsObjetivoValido(const Bicho* objetivo) const
{
    if (objetivo == nullptr || Portado(TPB_NARCOTICOS) == nullptr) return false;
    switch (objetivo->GetTipoCompor()) {
    case TPB_BOTELLA:
    case TPB_COMIDA_PERRO: return true;
    case TPB_CAJADEBOTELLAS: {
        const auto* datos = static_cast<const uint8_t*>(objetivo->GetDatosTipo());
        return datos != nullptr && datos[0] == 0;
    }
    default: return false;
    }
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUNarcotizar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_NARCOTIZA_A_BICHO && orden->tipo != V_NARCOTIZA_DESDE_INVENTARIO &&
        orden->tipo != V_DEJA_DE_IR)
        return false;
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_NARCOTIZA_A_BICHO: Empieza(*orden); break;
    case V_NARCOTIZA_DESDE_INVENTARIO:
        DesdeInventario(*orden);
        if (GetServiciosPersonajes().IsJugadorLocal(orden->jugador)) GetServiciosPersonajes().RefrescaObjetos();
        break;
    default: Termina(); break;
    }
    return true;
}

void AUNarcotizar::Empieza(const Orden& orden)
{
    if ((estado == NARCOTIZAR_AGACHANDOSE || estado == NARCOTIZAR_ECHANDO) && !efectoAplicado) Echa();
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (IsObjetivoValido(victima)) {
        compor->SetEnAccion(true);
        SeleccionaObjetoDeTipo(bicho, TPB_NARCOTICOS, true);
        if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_NARCOTIZAR) == 0) {
            efectoAplicado = 0;
            estado = NARCOTIZAR_ACERCANDOSE;
            AceptaOrden(bicho, VOZ_EMPEZAR);
            return;
        }
    }
    RechazaOrden(bicho, VOZ_RECHAZO);
    Termina();
}

void AUNarcotizar::DesdeInventario(const Orden& orden)
{
    const ParametrosDosBichos* p = orden.Get<ParametrosDosBichos>();
    if (p == nullptr) return;
    Bicho* narcotico = p->bichoA;
    Bicho* objetivo = p->bichoB;
    if (objetivo != nullptr && objetivo->GetTipoCompor() == TPB_NARCOTICOS) std::swap(narcotico, objetivo);
    if (narcotico == nullptr || objetivo == nullptr || narcotico->GetTipoCompor() != TPB_NARCOTICOS) return;
    if (!IsObjetivoValido(objetivo)) return;
    compor->SetEnAccion(true);
    const uint8_t yaEchado = efectoAplicado;
    Narcotiza(narcotico, objetivo);
    // Poured from the inventory nothing keeps running: the character is free again at once
    // (unless an approach of this action is under way).
    if (estado == NARCOTIZAR_INACTIVA) {
        compor->SetEnAccion(false);
        efectoAplicado = 0;
    } else {
        efectoAplicado = yaEchado;
    }
}

void AUNarcotizar::Narcotiza(Bicho* narcotico, Bicho* objetivo)
{
    const ConsultasMision* mision = GetConsultasMision();
    if (mision == nullptr || !mision->IsInvulnerable())
        SetPalabraObjeto(narcotico, 0, GetPalabraObjeto(narcotico, 0) - 1);
    objetivo->RecibeEvento(EVENTO_NARCOTIZADO, nullptr);
    if (objetivo->GetTipoCompor() == TPB_CAJADEBOTELLAS) {
        if (auto* datos = static_cast<uint8_t*>(narcotico->GetDatosTipo())) datos[BYTE_CAJA_NARCOTIZADA] = 1;
    }
    if (GetPalabraObjeto(narcotico, 0) <= 0) {
        bicho->DejaObjetoEnSuelo(narcotico);
        narcotico->SetVisible(0);
        BorraBichoMundo(narcotico);
    }
    efectoAplicado = 1;
}

bool AUNarcotizar::Echa()
{
    if (!IsObjetivoValido(victima)) return false;
    Narcotiza(Portado(TPB_NARCOTICOS), victima);
    return true;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUNarcotizar::Paso()
{
    if (bicho == nullptr || compor == nullptr) return;
    if (estado >= NARCOTIZAR_ACERCANDOSE && estado <= NARCOTIZAR_AGACHANDOSE && !IsObjetivoValido(victima)) {
        Termina();
        AccionUsuario::Paso();
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    const bool animando = compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO;
    switch (estado) {
    case NARCOTIZAR_ACERCANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            compor->EncararPunto(victima->GetPosicion());
            estado = NARCOTIZAR_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case NARCOTIZAR_ENCARANDO:
        if (movimiento == GM_EN_CURSO) break;
        if (IsErguido()) {
            compor->PonAnimacion(ANIM_DE_PIE_A_CUCLILLAS);
            estado = NARCOTIZAR_AGACHANDOSE;
        } else {
            compor->PonAnimacion(ANIM_CUCLILLAS_ACTIVIDAD);
            estado = NARCOTIZAR_ECHANDO;
        }
        break;
    case NARCOTIZAR_AGACHANDOSE:
        if (animando) break;
        compor->PonAnimacion(ANIM_CUCLILLAS_ACTIVIDAD);
        estado = NARCOTIZAR_ECHANDO;
        break;
    case NARCOTIZAR_ECHANDO:
        if (animando) {
            if (!efectoAplicado && TieneMarcas(ANIM_CUCLILLAS_ACTIVIDAD) && EnPrimeraMarca(ANIM_CUCLILLAS_ACTIVIDAD) &&
                !Echa())
                Termina();
            break;
        }
        if (!efectoAplicado && !Echa()) {
            Termina();
            break;
        }
        if (IsErguido()) {
            compor->PonAnimacion(ANIM_CUCLILLAS_A_DE_PIE);
            estado = NARCOTIZAR_LEVANTANDOSE;
        } else {
            Termina();
        }
        break;
    case NARCOTIZAR_LEVANTANDOSE:
        if (!animando) Termina();
        break;
    default: break;
    }
    AccionUsuario::Paso();
}

void AUNarcotizar::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        if (motivo != FIN_MUERTE) {
            compor->ParaAnimacion();
            if ((estado == NARCOTIZAR_AGACHANDOSE || estado == NARCOTIZAR_ECHANDO) && !efectoAplicado && Echa())
                compor->AplicaAnimacion(ANIM_CUCLILLAS_ACTIVIDAD);
        }
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUNarcotizar::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr || bicho == nullptr) return 0;
    parametros->PonCapacidad(CAPACIDAD_NARCOTIZAR);
    if (Bicho* narcotico = Portado(TPB_NARCOTICOS)) {
        parametros->dosisNarcotico = GetPalabraObjeto(narcotico, 0);
        if (parametros->dosisNarcotico > 0) parametros->PonCapacidad(CAPACIDAD_NARCOTICO);
    }
    return 0;
}

int32_t AUNarcotizar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
                      GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < NARCOTIZAR_INACTIVA || estado > NARCOTIZAR_LEVANTANDOSE ||
        (estado != NARCOTIZAR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
