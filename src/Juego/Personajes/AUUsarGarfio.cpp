#include "Juego/Personajes/AUUsarGarfio.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t MANEJO_VENTANA_FUERA = 14;  // the window's handling place, from outside
constexpr int32_t MANEJO_VENTANA_DENTRO = 13;  // and from inside
constexpr float ALTURA_CABLE = 15.0f;  // a stretched rope hangs this far above the ground
// The availability bits the action publishes.
constexpr int32_t CAPACIDAD_GARFIO = 25;
constexpr int32_t CAPACIDAD_PUNTO_INICIAL = 299;
constexpr int32_t CAPACIDAD_PUNTO_FINAL = 300;
constexpr int32_t CAPACIDAD_TENDIENDO = 302;
constexpr int32_t CAPACIDAD_ANULAR_CABLE = 305;
constexpr int32_t CAPACIDAD_ACCION = 62;

Vector3D Alzado(const PosMundo& p, float dz) { return {p.x, p.y, p.z + dz}; }

}  // namespace

AUUsarGarfio::~AUUsarGarfio() = default;

void AUUsarGarfio::Limpia2()
{
    cableDinamico = nullptr;
    estado = GARFIO_INACTIVO;
    escenaAnterior = -1;
    cableCreado = garfioColocado = 0;
    garfio = ventana = nullptr;
    tramo = nullptr;
    puntoInicial = puntoFinal = puntoGarfio = PosMundo{};
    peticionVista = -1;
    vistaPedida = listoEnVentana = enVentana = lanzar = 0;
}

void AUUsarGarfio::Aborta()
{
    Limpia2();
    AccionUsuario::Aborta();
}

int32_t AUUsarGarfio::Configura(const NodoDatos* nodo)
{
    Limpia2();
    if (AccionUsuario::Configura(nodo) == 0) return 0;
    Limpia2();
    return 1;
}

int32_t AUUsarGarfio::Engancha(Bicho* nuevo, ComporUsuario* nuevoCompor)
{
    Limpia2();
    if (AccionUsuario::Engancha(nuevo, nuevoCompor) == 0) return 0;
    Limpia2();
    return 1;
}

// ---- Pieces --------------------------------------------------------------------------------------

int32_t AUUsarGarfio::EstadoMotor() const { return EstadoDelMotor(bicho); }

bool AUUsarGarfio::IsEnCuerda() const { return bicho->GetEstadoFisico() == FST_EN_CUERDA_GARFIO; }

bool AUUsarGarfio::IsCuerdaDesplegada() const
{
    DatosGanchoAccion d;
    return garfio != nullptr && GetServiciosPersonajes().GetDatosGanchoAccion(garfio, d) && d.desplegado != 0;
}

int32_t AUUsarGarfio::EscenaTrasCuerda() const { return garfio != nullptr ? garfio->GetEscenario() : -1; }

bool AUUsarGarfio::CogeGarfioLlevado()
{
    garfio = bicho->BuscaObjetoDeTipo(TIPO_GANCHO);
    return garfio != nullptr && bicho->GetPortador() == nullptr;
}

int32_t AUUsarGarfio::AnimacionColocar() const
{
    const bool agachado = bicho->GetEstadoFisico() == FST_AGACHADO;
    if (lanzar) return GetIndiceAnimacion(agachado ? "LANZAR_GARFIO_EN_TIERRA" : "LANZAR_GARFIO");
    return GetIndiceAnimacion(agachado ? "SOLTAR_EN_TIERRA" : "SOLTAR");
}

void AUUsarGarfio::EmpiezaAnimacionColocar()
{
    compor->PonAnimacion(AnimacionColocar());
    estado = GARFIO_COLOCANDO;
}

bool AUUsarGarfio::IsMomentoColocar()
{
    const int32_t animacion = AnimacionColocar();
    if (compor->TieneMarcasAnimacion(animacion)) return compor->IsEnMarca(animacion, nullptr);
    return animacion < 0 || !bicho->TieneAnimacion(animacion) || compor->GetEstadoAnimacion() != 1;
}

void AUUsarGarfio::ColocaGarfio()
{
    if (garfioColocado || garfio == nullptr) return;
    garfioColocado = 1;
    PosMundo lugar = puntoGarfio;
    if (enVentana && lanzar) {
        const Vector3D& p = bicho->GetPosicion();
        lugar = {p.x, p.y, p.z, bicho->GetPoligono()};
    } else if (enVentana && ventana != nullptr) {
        const Vector3D& v = ventana->GetPosicion();
        lugar = {v.x, v.y, v.z, ventana->GetPoligono()};
    }
    const int32_t escena = lugar.poligono != nullptr ? bicho->GetEscenario() : -1;
    bicho->SacaObjetoDeGrupo(garfio, lugar.x, lugar.y, lugar.z, lugar.poligono, escena);
    garfio->SetEnUso(0);
    if (g_Mundo == nullptr) return;
    if (enVentana && lanzar) {
        g_Mundo->CuelgaGarfioDeVentana(bicho, ventana, garfio);
    } else if (enVentana) {
        if (IsBichoSeguido(bicho) && ventana != nullptr) {
            bicho->SetVentanaEnUso(ventana, false);
            CamaraSigueBichoPorVentana(bicho, ventana);
            bicho->QuitaVentanaEnUso();
        }
        g_Mundo->CuelgaGarfioDesdeVentana(bicho, ventana, garfio);
        estado = GARFIO_DESCOLGADO;
    } else if (lanzar) {
        g_Mundo->LanzaGarfioAPared(tramo, bicho, garfio);
    } else {
        g_Mundo->CuelgaGarfioDePared(tramo, bicho, garfio);
    }
}

void AUUsarGarfio::CreaCable()
{
    if (g_Mundo != nullptr) cableDinamico = g_Mundo->CreaCableDinamico();
    if (cableDinamico != nullptr) {
        const Vector3D a = Alzado(puntoInicial, ALTURA_CABLE);
        cableDinamico->SetExtremos(a, a, bicho->GetEscenario());
        cableDinamico->Activa(true);
    }
    if (Motor* m = bicho->GetMotor()) m->TiendeCable(&puntoFinal, &puntoInicial);
    estado = GARFIO_TENDIENDO;
    cableCreado = 1;
    GetServiciosPersonajes().MarcaCuerdaGancho(garfio, true);
}

void AUUsarGarfio::QuitaCable(bool soltarGarfio)
{
    if (cableDinamico != nullptr && g_Mundo != nullptr) g_Mundo->QuitaCablesDinamicos(int32_t(cableDinamico->clave));
    cableDinamico = nullptr;
    cableCreado = 0;
    if (Motor* m = bicho->GetMotor()) m->TerminaTenderCable();
    bicho->SetMotorEvitaBichos(1);
    GetServiciosPersonajes().MarcaCuerdaGancho(garfio, false);
    if (soltarGarfio && garfio != nullptr) {
        const Vector3D& p = bicho->GetPosicion();
        bicho->SacaObjetoDeGrupo(garfio, p.x, p.y, p.z, bicho->GetPoligono(), bicho->GetEscenario());
        garfio->SetEnUso(0);
    }
}

void AUUsarGarfio::Agarra()
{
    escenaAnterior = bicho->GetEscenario();
    if (Motor* m = bicho->GetMotor()) m->CogeCuerdaGarfio(garfio, 0);
    DatosGanchoAccion d;
    if (!GetServiciosPersonajes().GetDatosGanchoAccion(garfio, d) || d.descolgado) {
        estado = GARFIO_AGARRANDO;
        return;
    }
    const Vector3D& p = bicho->GetPosicion();
    auto distancia2 = [&](const PosMundo& q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    estado = distancia2(d.extremo1) > distancia2(d.extremo2) ? GARFIO_AGARRANDO : GARFIO_EN_CUERDA;
}

void AUUsarGarfio::AbreMirada()
{
    bicho->SetObjetoEnUso5(garfio, true);
    ServiciosPersonajes& s = GetServiciosPersonajes();
    if (s.IsEscenarioConPeticiones(EscenaTrasCuerda())) {
        peticionVista = s.PideVistaObjeto(bicho, PETICION_VISTA_PASO, garfio);
        vistaPedida = 1;
    } else {
        // The view looks through the window the rope leads to, as through any passage in use.
        CamaraSigueBichoPorPaso5(bicho, garfio);
    }
    estado = GARFIO_MIRANDO;
}

void AUUsarGarfio::CierraMirada(bool soloConPeticion)
{
    ServiciosPersonajes& s = GetServiciosPersonajes();
    if (!s.IsEscenarioConPeticiones(EscenaTrasCuerda())) {
        // The view comes back from the passage to the character.
        CentraVisorEnBicho(bicho, bicho->GetEscenario());
        if (!soloConPeticion) bicho->QuitaObjetoEnUso5();
        return;
    }
    if (vistaPedida) {
        s.QuitaPeticionVista(peticionVista);
        vistaPedida = 0;
    }
    bicho->QuitaObjetoEnUso5();
}

// ---- Orders --------------------------------------------------------------------------------------

bool AUUsarGarfio::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    Motor* motor = bicho->GetMotor();
    const bool correr = orden->correr == 1;
    switch (orden->tipo) {
    case V_DEJA_DE_IR:
        if (estado == GARFIO_HACIA_VENTANA) {
            if (motor != nullptr) motor->Para();
            estado = GARFIO_PARADO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        return true;
    case V_DEJA_DE_ASOMARTE:
        CierraMirada(false);
        Finaliza(FIN_PROPIO);
        return true;
    case V_CUELATE_POR_TRANSFER_ASOMADO:
        CierraMirada(true);
        if (motor != nullptr) motor->SubeCuerda();
        estado = GARFIO_EN_CUERDA;
        return true;
    case V_CUELGA_GARFIO_DE_VENTANA:
    case V_DESCUELGA_GARFIO_DE_VENTANA: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        const bool dentro = orden->tipo == V_DESCUELGA_GARFIO_DE_VENTANA;
        if (!CogeGarfioLlevado() || p == nullptr || p->bicho == nullptr) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        ventana = p->bicho;
        if (compor->IrAPuntoManejo(ventana, correr, dentro ? MANEJO_VENTANA_DENTRO : MANEJO_VENTANA_FUERA) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        AceptaOrden(bicho, VOZ_EMPEZAR);
        garfio->SetEnUso(1);
        estado = dentro ? GARFIO_A_VENTANA_DENTRO : GARFIO_A_COLOCAR;
        enVentana = 1;
        lanzar = dentro ? 0 : 1;
        return true;
    }
    case V_CUELGA_GARFIO_DE_PARED: {
        const ParametrosPared* p = orden->Get<ParametrosPared>();
        PosMundo lugares[2];
        int32_t indice = 0;
        const bool conGarfio = CogeGarfioLlevado();
        tramo = p != nullptr ? p->tramo : nullptr;
        const bool conLugares = conGarfio && g_Mundo != nullptr && tramo != nullptr &&
                                g_Mundo->GetPuntosGarfioEnPared(tramo, p->pos, lugares[0]) == 0 &&
                                g_Mundo->GetPuntoGarfioSobrePared(tramo, p->pos, lugares[1]) == 0;
        const int32_t postura = compor->GetEstadoLogicoMarcha();
        if (!conLugares || compor->IrAPosicionConOpciones(lugares, 2, correr, &indice, postura) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        lanzar = indice == 0 ? 1 : 0;
        puntoGarfio = lugares[indice == 0 ? 0 : 1];
        enVentana = 0;
        if (compor->IrAPosicion(puntoGarfio, correr, postura) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        AceptaOrden(bicho, VOZ_EMPEZAR);
        estado = GARFIO_A_COLOCAR;
        garfio->SetEnUso(1);
        return true;
    }
    case V_GUARDA_PRIMERA_POSICION_CABLE_GARFIO: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (!CogeGarfioLlevado() || p == nullptr) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        puntoInicial = p->pos;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        compor->IrAPunto(puntoInicial, correr, compor->GetEstadoLogicoMarcha());
        estado = GARFIO_A_PUNTO_INICIAL;
        garfio->SetEnUso(1);
        return true;
    }
    case V_PON_GARFIO: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (garfio == nullptr || p == nullptr) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        puntoFinal = p->pos;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        if (estado == GARFIO_EN_PUNTO_INICIAL) {
            CreaCable();
        } else {
            if (cableCreado) QuitaCable(false);
            compor->IrAPunto(puntoInicial, correr, compor->GetEstadoLogicoMarcha());
            estado = GARFIO_VUELTA_A_INICIAL;
        }
        return true;
    }
    case V_ANULA_TENDER_CABLE_GARFIO:
        if (estado == GARFIO_TENDIENDO) {
            if (motor != nullptr) motor->Para();
        } else {
            compor->DetieneMovimiento();
        }
        if (cableCreado) QuitaCable(false);
        Finaliza(FIN_PROPIO);
        return true;
    case V_USA_GARFIO: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (p == nullptr || p->bicho == nullptr) return true;
        if (estado != GARFIO_INACTIVO && estado != GARFIO_A_CUERDA) return true;
        compor->SetEnAccion(true);
        garfio = p->bicho;
        DatosGanchoAccion d;
        const bool conDatos = GetServiciosPersonajes().GetDatosGanchoAccion(garfio, d);
        const int32_t postura = compor->GetEstadoLogicoMarcha();
        int32_t fallo = 1;
        if (conDatos && d.descolgado) {
            fallo = compor->IrAPosicion(d.extremo2, correr, postura);
        } else if (conDatos) {
            // The first end is the top, the second the foot. A rope whose top is too far above
            // its foot is approached only at the foot.
            const bool empinada = d.extremo1.z - d.extremo2.z > d.umbral;
            const PosMundo extremos[2] = {d.extremo1, d.extremo2};
            int32_t indice = 0;
            fallo = compor->IrAPosicionConOpciones(empinada ? &extremos[1] : extremos, empinada ? 1 : 2, correr,
                                                   &indice, postura);
        }
        if (fallo != 0) {
            Finaliza(FIN_PROPIO);
            RechazaOrden(bicho, VOZ_RECHAZO);
            return true;
        }
        AceptaOrden(bicho, VOZ_EMPEZAR);
        estado = GARFIO_A_CUERDA;
        return true;
    }
    case V_PAUSA_ESCALADA_GARFIO:
        if (!IsEnCuerda()) return true;
        if (estado == GARFIO_INACTIVO || estado == GARFIO_PARADO) {
            if (motor != nullptr) motor->ParaEnCuerda();
            estado = GARFIO_SOLTANDOSE;
            NotificaMundo(bicho, VOZ_HECHO);
        } else if (estado == GARFIO_A_CUERDA || estado == GARFIO_LEVANTANDOSE) {
            Finaliza(FIN_PROPIO);
        } else {
            if (motor != nullptr) motor->Para();
            estado = GARFIO_PARADO;
            NotificaMundo(bicho, VOZ_HECHO);
        }
        return true;
    case V_SUBE_GARFIO:
    case V_BAJA_GARFIO:
        if (!IsEnCuerda() || (estado != GARFIO_INACTIVO && estado != GARFIO_EN_CUERDA && estado != GARFIO_PARADO))
            return true;
        escenaAnterior = bicho->GetEscenario();
        if (motor != nullptr) {
            if (orden->tipo == V_SUBE_GARFIO) {
                motor->SubeCuerda();
            } else {
                motor->BajaCuerda();
            }
        }
        estado = GARFIO_EN_CUERDA;
        garfio = motor != nullptr ? motor->GetCuerdaActual() : nullptr;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        return true;
    case V_MIRAR_POR_VENTANA_DESDE_GARFIO:
        garfio = motor != nullptr ? motor->GetCuerdaActual() : nullptr;
        if (motor != nullptr) motor->TrepaHastaArriba();
        estado = GARFIO_HACIA_VENTANA;
        return true;
    default: return false;
    }
}

bool AUUsarGarfio::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_LISTO_EN_VENTANA) {
        listoEnVentana = 1;
        return true;
    }
    if (codigo != EVENTO_SIN_AGARRE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (estado == GARFIO_TENDIDO) {
        QuitaCable(true);
        Finaliza(FIN_PROPIO);
        return true;
    }
    if (estado == GARFIO_MIRANDO && vistaPedida) {
        GetServiciosPersonajes().QuitaPeticionVista(peticionVista);
        vistaPedida = 0;
    }
    if (estado == GARFIO_EN_CUERDA || estado == GARFIO_PARADO || estado == GARFIO_MIRANDO) {
        if (Motor* m = bicho->GetMotor()) m->ParaEnCuerda();
        estado = GARFIO_SOLTANDOSE;
    }
    return true;
}

// ---- The tick ------------------------------------------------------------------------------------

void AUUsarGarfio::Paso()
{
    if (bicho == nullptr || compor == nullptr) {
        Limpia();
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case GARFIO_A_PUNTO_INICIAL:
        if (movimiento == GM_CONSEGUIDO) {
            estado = GARFIO_EN_PUNTO_INICIAL;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_TENDIENDO: {
        const int32_t m = EstadoMotor();
        if (m == MOV_EN_CURSO) {
            if (cableDinamico != nullptr) {
                const Vector3D& p = bicho->GetPosicion();
                cableDinamico->SetExtremos(Alzado(puntoInicial, ALTURA_CABLE), {p.x, p.y, p.z + ALTURA_CABLE},
                                           bicho->GetEscenario());
            }
        } else if (m == MOV_TERMINADO) {
            estado = GARFIO_TENDIDO;
            bicho->SetMotorEvitaBichos(0);
        } else if (m == MOV_BLOQUEADO) {
            QuitaCable(false);
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case GARFIO_A_COLOCAR:
        if (movimiento == GM_CONSEGUIDO) {
            // A crouched character plays nothing: the next tick ends the action, which places
            // the hook.
            if (bicho->GetEstadoFisico() != FST_AGACHADO) compor->PonAnimacion(AnimacionColocar());
            estado = GARFIO_COLOCANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_A_VENTANA_DENTRO:
        if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(0, nullptr);
                estado = GARFIO_LEVANTANDOSE_VENTANA;
            } else {
                EmpiezaAnimacionColocar();
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_COLOCANDO:
        if (!garfioColocado && IsMomentoColocar()) ColocaGarfio();
        if (estado == GARFIO_COLOCANDO && compor->GetEstadoAnimacion() != 1) Finaliza(FIN_PROPIO);
        break;
    case GARFIO_A_CUERDA:
        if (!IsCuerdaDesplegada()) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(0, nullptr);
                estado = GARFIO_LEVANTANDOSE;
            } else {
                Agarra();
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_AGARRANDO: {
        const int32_t m = EstadoMotor();
        if (m == MOV_TERMINADO && IsCuerdaDesplegada()) {
            bicho->GetMotor()->SubeCuerda();
            estado = GARFIO_EN_CUERDA;
        } else if (m == MOV_TERMINADO || m == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case GARFIO_EN_CUERDA: {
        if (bicho->GetEscenario() != escenaAnterior) {
            escenaAnterior = bicho->GetEscenario();
            CamaraSigueBichoPorPaso(bicho, garfio, false);
        }
        const int32_t m = EstadoMotor();
        if (m == MOV_TERMINADO || m == MOV_BLOQUEADO) Finaliza(FIN_PROPIO);
        break;
    }
    case GARFIO_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (IsCuerdaDesplegada()) {
                Agarra();
            } else {
                estado = GARFIO_EN_CUERDA;
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_SOLTANDOSE:
        if (EstadoMotor() != MOV_EN_CURSO) {
            compor->SetEnAccion(false);
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_VUELTA_A_INICIAL:
        if (movimiento == GM_CONSEGUIDO) {
            CreaCable();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case GARFIO_HACIA_VENTANA: {
        const int32_t m = EstadoMotor();
        if (m == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        } else if (m == MOV_TERMINADO) {
            const int32_t mirar = GetIndiceAnimacion("MIRAR_POR_ESCALA");
            if (mirar >= 0 && bicho->TieneAnimacion(mirar)) {
                compor->PonAnimacion(mirar);
                estado = GARFIO_ANIMACION_MIRAR;
            } else {
                AbreMirada();
            }
        }
        break;
    }
    case GARFIO_ANIMACION_MIRAR: {
        const int32_t mirar = GetIndiceAnimacion("MIRAR_POR_ESCALA");
        if (compor->GetEstadoAnimacion() != 1) {
            AbreMirada();
        } else if (compor->TieneMarcasAnimacion(mirar) && compor->IsEnMarca(mirar, nullptr)) {
            AbreMirada();
        }
        break;
    }
    case GARFIO_LEVANTANDOSE_VENTANA:
        if (movimiento == GM_CONSEGUIDO) EmpiezaAnimacionColocar();
        break;
    case GARFIO_DESCOLGADO:
        if (listoEnVentana) {
            if (IsBichoSeguido(bicho) && ventana != nullptr) {
                bicho->SetVentanaEnUso(ventana, false);
                CamaraSigueBichoEnPaso(bicho, ventana);
                bicho->QuitaVentanaEnUso();
            }
            Finaliza(FIN_PROPIO);
        }
        break;
    default: break;
    }
    Limpia();
}

// ---- End, results, saving ------------------------------------------------------------------------

void AUUsarGarfio::Finaliza(int32_t)
{
    if (bicho != nullptr && compor != nullptr) {
        compor->DetieneMovimiento();
        compor->ParaAnimacion();
        if (cableCreado) QuitaCable(false);
        // A throw cut short still leaves the hook where it was going.
        if (estado == GARFIO_COLOCANDO && !garfioColocado) {
            compor->PonAnimacion(AnimacionColocar());
            ColocaGarfio();
        }
        if (garfio != nullptr) garfio->SetEnUso(0);
    }
    Limpia2();
}

int32_t AUUsarGarfio::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (bicho->BuscaObjetoDeTipo(TIPO_GANCHO) != nullptr) parametros->PonCapacidad(CAPACIDAD_GARFIO);
    if (puntoInicial.poligono != nullptr) parametros->PonCapacidad(CAPACIDAD_PUNTO_INICIAL);
    if (puntoFinal.poligono != nullptr) parametros->PonCapacidad(CAPACIDAD_PUNTO_FINAL);
    if (estado == GARFIO_EN_PUNTO_INICIAL || estado == GARFIO_TENDIDO) parametros->PonCapacidad(CAPACIDAD_TENDIENDO);
    if (estado == GARFIO_TENDIDO || estado == GARFIO_TENDIENDO) parametros->PonCapacidad(CAPACIDAD_ANULAR_CABLE);
    if (estado == GARFIO_MIRANDO) parametros->bichoAccion = garfio;
    parametros->PonCapacidad(CAPACIDAD_ACCION);
    return r;
}

int32_t AUUsarGarfio::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Limpia2();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    int32_t clave = cableDinamico != nullptr ? int32_t(cableDinamico->clave) : -1;
    if (GrabaCargaValor(direccion, &clave, flujo) != 0 || GrabaCargaValor(direccion, &estado, flujo) != 0 ||
        GrabaCargaValor(direccion, &escenaAnterior, flujo) != 0 ||
        GrabaCargaValor(direccion, &cableCreado, flujo) != 0 ||
        GrabaCargaValor(direccion, &garfioColocado, flujo) != 0) {
        Limpia2();
        return 1;
    }
    if (GrabaCargaBicho(direccion, &garfio, flujo) != 0 || GrabaCargaRefTramo(direccion, &tramo, flujo) != 0 ||
        GrabaCargaBicho(direccion, &ventana, flujo) != 0) {
        Limpia2();
        LimpiaEnlaces();
        return 1;
    }
    PosMundo* puntos[3] = {&puntoInicial, &puntoFinal, &puntoGarfio};
    for (PosMundo* p : puntos) {
        Vector3D v{p->x, p->y, p->z};
        if (GrabaCargaPosMundo(direccion, &v, &p->poligono, flujo) != 0) {
            Limpia2();
            return 1;
        }
        p->x = v.x;
        p->y = v.y;
        p->z = v.z;
    }
    if (GrabaCargaValor(direccion, &peticionVista, flujo) != 0 ||
        GrabaCargaValor(direccion, &vistaPedida, flujo) != 0 ||
        GrabaCargaValor(direccion, &listoEnVentana, flujo) != 0 || GrabaCargaValor(direccion, &enVentana, flujo) != 0 ||
        GrabaCargaValor(direccion, &lanzar, flujo) != 0) {
        Limpia2();
        return 1;
    }
    if (estado < GARFIO_INACTIVO || estado > GARFIO_DESCOLGADO || cableCreado > 1 || garfioColocado > 1 ||
        vistaPedida > 1 || listoEnVentana > 1 || enVentana > 1 || lanzar > 1) {
        Limpia2();
        return 1;
    }
    if (direccion == CARGA && clave >= 0 && g_Mundo != nullptr) cableDinamico = g_Mundo->BuscaCableDinamico(clave);
    return 0;
}
