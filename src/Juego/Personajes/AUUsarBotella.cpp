#include "Juego/Personajes/AUUsarBotella.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUUsarBotella::~AUUsarBotella()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUUsarBotella::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUUsarBotella::LimpiaCampos()
{
    estado = BOTELLA_INACTIVA;
    victima = nullptr;
    reservado = 0;
    narcotizada = 0;
    lanzada = 0;
    destino = PosMundo{};
}

int32_t AUUsarBotella::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUUsarBotella::TipoBotella() const { return narcotizada ? TPB_BOTELLA_NARCOTIZADA : TPB_BOTELLA; }

int32_t AUUsarBotella::Animacion() const { return IsErguido() ? ANIM_LANZAR_OBJETO : ANIM_LANZAR_OBJETO_EN_TIERRA; }

bool AUUsarBotella::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_PON_BOTELLA_EN_POSICION && orden->tipo != V_PON_BOTELLA_NARCOTIZADA_EN_POSICION &&
        orden->tipo != V_DEJA_DE_IR)
        return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_DEJA_DE_IR) {
        Termina();
        return true;
    }
    narcotizada = orden->tipo == V_PON_BOTELLA_NARCOTIZADA_EN_POSICION ? 1 : 0;
    Empieza(*orden);
    return true;
}

void AUUsarBotella::Empieza(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    Bicho* botella = Portado(TipoBotella());
    if (botella == nullptr || p == nullptr || p->pos.poligono == nullptr) {
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    SeleccionaObjetoDeTipo(bicho, TipoBotella(), true);
    const int32_t animacion = Animacion();
    compor->PonAnimacion(animacion);
    destino = p->pos;
    victima = botella;
    lanzada = 0;
    if (bicho->GetVentanaEnUso() != nullptr) compor->PonAnimacionAvance(animacion);
    const Vector3D punto{destino.x, destino.y, destino.z};
    if (GetEscenarioDePoligono(destino.poligono) == bicho->GetEscenario() &&
        !PuntoEnAnguloDeBicho(bicho, punto, ANGULO_SIN_GIRO))
        compor->EncararPunto(punto);
    estado = BOTELLA_LANZANDO;
}

void AUUsarBotella::LanzaBotella()
{
    Bicho* botella = Portado(TipoBotella());
    if (botella == nullptr) return;
    compor->SetEnAccion(true);
    SeleccionaObjetoDeTipo(bicho, TipoBotella(), false);
    const int32_t escena = GetEscenarioDePoligono(destino.poligono);
    bicho->SacaObjetoDeGrupo(botella, destino.x, destino.y, destino.z, destino.poligono, escena);
    botella->SetVisible(0);
    LanzamientoObjeto lanzamiento{bicho, 0, destino.x, destino.y, destino.z, destino.poligono};
    botella->RecibeEvento(EVENTO_LANZADA, &lanzamiento);
    lanzada = 1;
}

void AUUsarBotella::Paso()
{
    if (bicho != nullptr && compor != nullptr) {
        const int32_t animacion = Animacion();
        switch (estado) {
        case BOTELLA_LANZANDO: {
            if (!lanzada) {
                const bool enMarca =
                    TieneMarcas(animacion) ? EnPrimeraMarca(animacion) : compor->IsEnFrame(animacion, 0);
                if (enMarca) {
                    if (Portado(TipoBotella()) == nullptr) {
                        Termina();
                        break;
                    }
                    LanzaBotella();
                }
            }
            if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
            NotificaMundo(bicho, VOZ_HECHO);
            if (bicho->GetVentanaEnUso() == nullptr) {
                Termina();
                break;
            }
            compor->PonAnimacionAvance(ANIM_MIRAR_POR_VENTANA);
            estado = BOTELLA_MIRANDO;
            break;
        }
        case BOTELLA_MIRANDO:
            if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Termina();
            break;
        default: break;
        }
    }
    AccionUsuario::Paso();
}

void AUUsarBotella::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (!lanzada && destino.poligono != nullptr && estado == BOTELLA_LANZANDO &&
            Portado(TipoBotella()) != nullptr) {
            compor->AplicaAnimacion(Animacion());
            LanzaBotella();
        }
        compor->SetEnAccion(false);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    }
    LimpiaCampos();
}

int32_t AUUsarBotella::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    parametros->numBotellas = bicho->CuentaObjetosDeTipo(TPB_BOTELLA);
    parametros->numBotellasNarcotizadas = bicho->CuentaObjetosDeTipo(TPB_BOTELLA_NARCOTIZADA);
    if (parametros->numBotellas > 0) parametros->PonCapacidad(CAPACIDAD_BOTELLA);
    if (parametros->numBotellasNarcotizadas > 0) parametros->PonCapacidad(CAPACIDAD_BOTELLA_NARCOTIZADA);
    return r;
}

int32_t AUUsarBotella::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
        GrabaCargaValor(direccion, &reservado, flujo) == 0 && GrabaCargaValor(direccion, &narcotizada, flujo) == 0 &&
        GrabaCargaValor(direccion, &lanzada, flujo) == 0 &&
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || (estado != BOTELLA_INACTIVA && estado != BOTELLA_LANZANDO && estado != BOTELLA_MIRANDO)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    destino = {punto.x, punto.y, punto.z, poligono};
    return 0;
}
