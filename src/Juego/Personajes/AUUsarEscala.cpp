#include "Juego/Personajes/AUUsarEscala.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t TIPO_PETICION_ESCALA = 2;  // a view request for a character with a ladder
constexpr uint32_t USOS_ESCALA = 0x40u | 0x200000u;  // ladder and passage uses of the record
constexpr float PASO_ESCALA_POR_DEFECTO = -1.0f;
constexpr uint8_t RESERVADO = 0;

}  // namespace

int32_t AUUsarEscala::Configura(const NodoDatos* nodo)
{
    estado = ESCALA_INACTIVA;
    escala = acceso = nullptr;
    escenario = peticionVista = -1;
    porAcceso = asomarse = peticionActiva = 0;
    anguloGiroVista = anguloInclinacionVista = 0;
    return AccionUsuario::Configura(nodo) == 0 ? 0 : 1;
}

bool AUUsarEscala::LeeDatos(DatosEscalaAccion& datos) const
{
    return escala != nullptr && GetServiciosPersonajes().GetDatosEscalaAccion(escala, datos);
}

bool AUUsarEscala::IsUsable() const
{
    if (acceso != nullptr) return true;
    DatosEscalaAccion d;
    if (!LeeDatos(d)) return false;
    return d.portatil == 0 || d.usable != 0;
}

int32_t AUUsarEscala::EstadoMotor() const
{
    Motor* m = bicho != nullptr ? bicho->GetMotor() : nullptr;
    return m != nullptr ? m->GetEstadoMovimiento() : MOV_BLOQUEADO;
}

// ---- Orders ------------------------------------------------------------------------------------

void AUUsarEscala::UsaEscala(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    if (estado != ESCALA_INACTIVA && estado != ESCALA_ANDANDO) return;
    compor->SetEnAccion(true);
    escala = p->bicho;
    const bool correr = orden.correr == 1;
    const int32_t postura = compor->GetEstadoLogicoMarcha();
    DatosEscalaAccion d;
    const bool conDatos = LeeDatos(d);
    if (conDatos && d.soloAbajo) {
        PosMundo destino = d.accesoAbajo;
        if (d.sabana && !d.bajada) destino.poligono = nullptr;
        if (destino.poligono == nullptr || compor->IrAPunto(destino, correr, postura) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return;
        }
    } else {
        const PosMundo puntos[2] = {d.accesoArriba, d.accesoAbajo};
        int32_t indice = 0;
        if (!conDatos || compor->IrPorPuntos(puntos, 2, correr, &indice, postura) != 0) {
            Finaliza(FIN_PROPIO);
            RechazaOrden(bicho, VOZ_RECHAZO);
            return;
        }
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = ESCALA_ANDANDO;
    porAcceso = 0;
}

void AUUsarEscala::UsaAccesoEscala(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    if (estado != ESCALA_INACTIVA && estado != ESCALA_ANDANDO) return;
    compor->SetEnAccion(true);
    acceso = p->bicho;
    if (compor->SigueListaPuntos(acceso, orden.correr == 1, compor->GetEstadoLogicoMarcha(), 2) == 0) {
        AceptaOrden(bicho, VOZ_EMPEZAR);
        estado = ESCALA_ANDANDO;
        porAcceso = 1;
        return;
    }
    RechazaOrden(bicho, VOZ_RECHAZO);
    Finaliza(FIN_PROPIO);
}

bool AUUsarEscala::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    Motor* motor = bicho->GetMotor();
    const bool escalando = bicho->GetEstadoFisico() == FST_ESCALANDO;
    switch (orden->tipo) {
    case V_DEJA_DE_IR:
        asomarse = 0;
        if (estado == ESCALA_ANDANDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                Finaliza(FIN_PROPIO);
            } else {
                estado = ESCALA_PARANDO_MARCHA;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        } else if (estado == ESCALA_HACIA_ARRIBA) {
            if (motor != nullptr) motor->Para();
            estado = ESCALA_PARADO;
        }
        return true;
    case V_USA_ESCALA:
        asomarse = 0;
        UsaEscala(*orden);
        return true;
    case V_USA_ACCESO_A_ESCALA:
        asomarse = 0;
        UsaAccesoEscala(*orden);
        return true;
    case V_PAUSA_ESCALADA:
        asomarse = 0;
        if (!escalando) return true;
        if (estado == ESCALA_INACTIVA || estado == ESCALA_PARADO) {
            if (motor != nullptr) motor->AbandonaSoporte();
            estado = ESCALA_SOLTANDOSE;
            NotificaMundo(bicho, VOZ_HECHO);
        } else if (estado == ESCALA_ANDANDO || estado == ESCALA_LEVANTANDOSE) {
            Finaliza(FIN_PROPIO);
        } else {
            if (motor != nullptr) motor->Para();
            estado = ESCALA_PARADO;
            NotificaMundo(bicho, VOZ_HECHO);
        }
        return true;
    case V_SUBE_ESCALA:
    case V_BAJA_ESCALA:
        asomarse = 0;
        if (!escalando || (estado != ESCALA_INACTIVA && estado != ESCALA_EN_ELLA && estado != ESCALA_PARADO))
            return true;
        escenario = bicho->GetEscenario();
        if (motor != nullptr) {
            if (orden->tipo == V_SUBE_ESCALA) {
                motor->SubeEscala();
            } else {
                motor->BajaEscala();
                porAcceso = 0;
            }
        }
        estado = ESCALA_EN_ELLA;
        escala = motor != nullptr ? motor->GetEscalaActual() : nullptr;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        return true;
    case V_ASOMATE_A_ESCALA:
        asomarse = 1;
        if (estado == ESCALA_EN_ELLA || estado == ESCALA_PARADO) {
            escala = motor != nullptr ? motor->GetEscalaActual() : nullptr;
            if (motor != nullptr) motor->TrepaHastaArriba();
            estado = ESCALA_HACIA_ARRIBA;
        } else {
            UsaEscala(*orden);
        }
        return true;
    case V_MIRAR_POR_VENTANA_DESDE_ESCALA:
        asomarse = 1;
        escala = motor != nullptr ? motor->GetEscalaActual() : nullptr;
        if (motor != nullptr) motor->TrepaHastaArriba();
        estado = ESCALA_HACIA_ARRIBA;
        return true;
    case V_DEJA_DE_ASOMARTE:
        DejaDeMirar();
        compor->DetieneMovimiento();
        compor->ParaAnimacion();
        estado = ESCALA_PARADO;
        return true;
    case V_CUELATE_POR_TRANSFER_ASOMADO:
        DejaDeMirar();
        if (motor != nullptr) motor->SubeEscala();
        estado = ESCALA_EN_ELLA;
        return true;
    default: return false;
    }
}

bool AUUsarEscala::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_SIN_AGARRE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (estado == ESCALA_MIRANDO && peticionActiva) {
        GetServiciosPersonajes().QuitaPeticionVista(peticionVista);
        peticionActiva = 0;
    }
    if (estado == ESCALA_EN_ELLA || estado == ESCALA_HACIA_ARRIBA || estado == ESCALA_PARADO ||
        estado == ESCALA_MIRANDO) {
        bicho->QuitaEscalaEnUso();
        if (Motor* motor = bicho->GetMotor()) motor->AbandonaSoporte();
        estado = ESCALA_SOLTANDOSE;
    }
    return true;
}

// ---- The tick ----------------------------------------------------------------------------------

void AUUsarEscala::MontaEscala()
{
    if (!IsUsable()) {
        Finaliza(FIN_PROPIO);
        return;
    }
    escenario = bicho->GetEscenario();
    Motor* motor = bicho->GetMotor();
    if (motor != nullptr) {
        if (porAcceso) {
            motor->EntraEnEscala(acceso, PASO_ESCALA_POR_DEFECTO);
        } else {
            motor->CogeEscalaEnRuta(escala, 0, PASO_ESCALA_POR_DEFECTO);
        }
    }
    DatosEscalaAccion d;
    if (escala == nullptr || !LeeDatos(d)) {
        estado = ESCALA_EN_ELLA;
        return;
    }
    if (d.soloAbajo) {
        estado = ESCALA_SUBIENDO_A_ELLA;
        return;
    }
    const Vector3D p = bicho->GetPosicion();
    auto distancia2 = [&](const PosMundo& q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    estado = distancia2(d.accesoArriba) > distancia2(d.accesoAbajo) ? ESCALA_SUBIENDO_A_ELLA : ESCALA_EN_ELLA;
}

void AUUsarEscala::EmpiezaMirar()
{
    bicho->SetEscalaEnUso(escala, true);
    ServiciosPersonajes& s = GetServiciosPersonajes();
    if (s.IsEscenarioConPeticiones(bicho->GetEscenarioDestinoEscala())) {
        peticionVista = s.PideVistaObjeto(bicho, TIPO_PETICION_ESCALA, escala);
        peticionActiva = 1;
    } else {
        CamaraSigueBichoPorPuerta(bicho, escala);
    }
    estado = ESCALA_MIRANDO;
}

void AUUsarEscala::DejaDeMirar()
{
    ServiciosPersonajes& s = GetServiciosPersonajes();
    if (!s.IsEscenarioConPeticiones(bicho->GetEscenarioDestinoEscala())) {
        // The camera comes back from the passage to the character.
        CentraVisorEnBicho(bicho, bicho->GetEscenario());
    } else if (peticionActiva) {
        s.QuitaPeticionVista(peticionVista);
        peticionActiva = 0;
    }
    bicho->QuitaEscalaEnUso();
}

void AUUsarEscala::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case ESCALA_ANDANDO: {
        if (!IsUsable()) {
            Finaliza(FIN_PROPIO);
            return;
        }
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = ESCALA_LEVANTANDOSE;
            } else {
                MontaEscala();
            }
        }
        break;
    }
    case ESCALA_LEVANTANDOSE:
        if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO) MontaEscala();
        break;
    case ESCALA_SUBIENDO_A_ELLA: {
        const int32_t m = EstadoMotor();
        if (m == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        } else if (m == MOV_TERMINADO) {
            if (!IsUsable()) {
                Finaliza(FIN_PROPIO);
                return;
            }
            Motor* motor = bicho->GetMotor();
            if (asomarse) {
                motor->TrepaHastaArriba();
                estado = ESCALA_HACIA_ARRIBA;
            } else {
                motor->SubeEscala();
                estado = ESCALA_EN_ELLA;
            }
        }
        break;
    }
    case ESCALA_EN_ELLA: {
        if (bicho->GetEscenario() == escenario) {
            const ConsultasMision* mision = GetConsultasMision();
            const ConsultasVisor* visor = mision != nullptr ? mision->GetVisorPrincipal() : nullptr;
            if (visor != nullptr) {
                visor->GetAnguloGiro(anguloGiroVista);
                visor->GetAnguloInclinacion(anguloInclinacionVista);
            }
        } else {
            escenario = bicho->GetEscenario();
            const Bicho* paso = escala != nullptr ? escala : acceso;
            const Vector3D p = paso != nullptr ? paso->GetPosicion() : bicho->GetPosicion();
            const float objetivo[3] = {p.x, p.y, p.z};
            CamaraSigueBicho(bicho, objetivo, 0);
        }
        const int32_t m = EstadoMotor();
        const int32_t fisico = bicho->GetEstadoFisico();
        if (m == MOV_TERMINADO && fisico != FST_ESCALANDO && fisico != FST_SOLTANDO_ESCALA) {
            Finaliza(FIN_PROPIO);
        } else if (m == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case ESCALA_SOLTANDOSE:
        if (EstadoMotor() != MOV_EN_CURSO) {
            compor->SetEnAccion(false);
            Finaliza(FIN_PROPIO);
        }
        break;
    case ESCALA_HACIA_ARRIBA: {
        const int32_t m = EstadoMotor();
        if (m == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        } else if (m == MOV_TERMINADO) {
            const int32_t mirar = GetIndiceAnimacion("MIRAR_POR_ESCALA");
            if (mirar >= 0 && bicho->TieneAnimacion(mirar)) {
                compor->PonAnimacion(mirar);
                estado = ESCALA_ANIMACION_MIRAR;
            } else {
                EmpiezaMirar();
            }
        }
        break;
    }
    case ESCALA_ANIMACION_MIRAR: {
        const int32_t mirar = GetIndiceAnimacion("MIRAR_POR_ESCALA");
        if (compor->GetEstadoAnimacion() == 1) {
            if (compor->TieneMarcasAnimacion(mirar) && compor->IsEnMarca(mirar, nullptr)) EmpiezaMirar();
        } else {
            EmpiezaMirar();
        }
        break;
    }
    case ESCALA_PARANDO_MARCHA:
        if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

// ---- End, results, saving ------------------------------------------------------------------------

void AUUsarEscala::Finaliza(int32_t motivo)
{
    if (estado == ESCALA_EN_ELLA && motivo != FIN_MUERTE && motivo != FIN_PROPIO && bicho != nullptr) {
        if (Motor* motor = bicho->GetMotor()) motor->ParaEnEscala();
    }
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = ESCALA_INACTIVA;
    escala = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
    escenario = -1;
    porAcceso = 0;
    anguloGiroVista = anguloInclinacionVista = 0;
    if (motivo != FIN_MUERTE && compor != nullptr) compor->ParaAnimacion();
}

int32_t AUUsarEscala::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    if (estado != ESCALA_EN_ELLA) parametros->accionesPosibles3 |= USOS_ESCALA;
    if (estado == ESCALA_MIRANDO) parametros->bichoAccion = escala;
    return r;
}

int32_t AUUsarEscala::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = ESCALA_INACTIVA;
        escala = acceso = nullptr;
        escenario = peticionVista = -1;
        porAcceso = asomarse = peticionActiva = 0;
        anguloGiroVista = anguloInclinacionVista = 0;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &escala, flujo) != 0 || GrabaCargaBicho(direccion, &acceso, flujo) != 0) {
        LimpiaEnlaces();
        return 1;
    }
    uint8_t reservado = RESERVADO;
    if (GrabaCargaValor(direccion, &escenario, flujo) != 0 || GrabaCargaValor(direccion, &peticionVista, flujo) != 0 ||
        GrabaCargaValor(direccion, &porAcceso, flujo) != 0 || GrabaCargaValor(direccion, &asomarse, flujo) != 0 ||
        GrabaCargaValor(direccion, &peticionActiva, flujo) != 0 || GrabaCargaValor(direccion, &reservado, flujo) != 0 ||
        GrabaCargaValor(direccion, &anguloGiroVista, flujo) != 0 ||
        GrabaCargaValor(direccion, &anguloInclinacionVista, flujo) != 0) {
        return 1;
    }
    if (estado < ESCALA_INACTIVA || estado > ESCALA_PARADO || porAcceso > 1 || asomarse > 1 || peticionActiva > 1) {
        estado = ESCALA_INACTIVA;
        return 1;
    }
    return 0;
}
