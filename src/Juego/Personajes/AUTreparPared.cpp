#include "Juego/Personajes/AUTreparPared.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// Ticks the camera waits after a drop into deep water before it is moved onto the character.
constexpr int32_t TICKS_TRAS_ZAMBULLIDA = 10;

ServiciosPersonajes& S() { return GetServiciosPersonajes(); }

// ---- The pedestrian motor's facade operations, through the motor's interface ----

// From the ground in front of the base, turning to the facade and climbing on.
void PegaDesdeSuelo(Bicho* b, DescripcionFachada* f)
{
    if (Motor* m = MotorDe(b)) m->PegarseAFachada(f);
}
// The same from the water, without the climbing-on animation.
void PegaDesdeAgua(Bicho* b, DescripcionFachada* f)
{
    if (Motor* m = MotorDe(b)) m->PegarseAFachada2(f);
}
// A jump from the fence on the facade's top down onto it.
void PegaDesdeValla(Bicho* b, Bicho* valla)
{
    if (Motor* m = MotorDe(b)) m->PegarseAFachadaPorValla(valla);
}
// From the floor at the facade's top edge, over the edge onto the facade.
void PegaPorArriba(Bicho* b, DescripcionFachada* f)
{
    if (Motor* m = MotorDe(b)) m->PegarseAFachadaPorArriba(f);
}
// 0 when a drop started, 1 when it is impossible.
int32_t SueltaFachada(Bicho* b)
{
    Motor* m = MotorDe(b);
    return m != nullptr ? m->SaltaDesdeFachada() : 1;
}
// Climbs up to the top exit and out over the top.
void SaleArriba(Bicho* b)
{
    if (Motor* m = MotorDe(b)) m->FachadaAvanza();
}
// Climbs down to the bottom exit and steps off.
void SaleAbajo(Bicho* b)
{
    if (Motor* m = MotorDe(b)) m->FachadaSalta();
}
void EntraVentana(Bicho* b, Bicho* ventana)
{
    if (Motor* m = MotorDe(b)) m->ColarseEnVentanaDesdeFachada(ventana);
}
void PasoPad(Bicho* b, bool vertical, bool positivo)
{
    if (Motor* m = MotorDe(b)) m->FachadaSalDePie(vertical ? 1 : 0, positivo ? 1 : 0);
}

// ---- The window ----

const DatosVentana* RegistroVentana(const Bicho* ventana) { return GetDatosVentanaUsable(ventana); }

// Open on this side or on the linked one.
bool VentanaAbierta(const Bicho* ventana)
{
    const DatosVentana* d = RegistroVentana(ventana);
    if (d == nullptr) return false;
    if (d->abierta != 0 || d->segundaFlag != 0) return true;
    const DatosVentana* otra = RegistroVentana(d->enlazada);
    return otra != nullptr && (otra->abierta != 0 || otra->segundaFlag != 0);
}

int32_t EscenaVentana(const Bicho* ventana)
{
    const DatosVentana* d = RegistroVentana(ventana);
    if (d != nullptr && d->escenaSalida >= 0) return d->escenaSalida;
    return ventana != nullptr ? ventana->GetEscenario() : -1;
}

// The scenario on the far side of a window linked to another side; -1 when it is not linked.
int32_t EscenaOtroLado(const Bicho* ventana)
{
    const DatosVentana* d = RegistroVentana(ventana);
    if (d == nullptr || d->enlazada == nullptr) return -1;
    const DatosVentana* paso = GetServiciosColocacion().GetDatosVentana(ventana);
    if (paso != nullptr && paso->salida.poligono != nullptr) return GetEscenarioDePoligono(paso->salida.poligono);
    return d->enlazada->GetEscenario();
}

// The window's climbing point on the facade it is linked to: the point below its frame on that
// facade (its own position when no frame gives one), brought to the nearest valid place in front
// of the facade. False when the window names no facade.
bool PuntoVentanaEnFachada(const Bicho* ventana, DescripcionFachada*& destino, Vector3D& punto)
{
    const DatosVentana* d = RegistroVentana(ventana);
    destino = d != nullptr ? d->fachada : nullptr;
    if (destino == nullptr) return false;
    const DatosVentana* otra = d->enlazada != nullptr ? RegistroVentana(d->enlazada) : nullptr;
    const bool conMarco = d->conMarco || (otra != nullptr && otra->conMarco);
    const Vector3D& p = conMarco ? d->puntosFachada[1] : ventana->GetPosicion();
    const float entrada[3] = {p.x, p.y, p.z};
    float salida[3] = {p.x, p.y, p.z};
    destino->AjustaPunto(entrada, salida, true);
    punto = {salida[0], salida[1], salida[2]};
    return true;
}

}  // namespace

// ---- Life ------------------------------------------------------------------------------------------

AUTreparPared::~AUTreparPared()
{
    if (IsConfigurada()) LiberaPeticion();
}

void AUTreparPared::LiberaPeticion()
{
    if (peticion == nullptr) return;
    peticion->QuitaBicho();
    peticion->Libera();
    LiberaPeticionCamino(peticion);
}

void AUTreparPared::Aborta()
{
    if (IsConfigurada()) {
        LiberaPeticion();
        LimpiaEnlaces();
    }
    AccionUsuario::Aborta();
}

int32_t AUTreparPared::Configura(const NodoDatos* nodo)
{
    estado = TREPAR_INACTIVA;
    fachada = nullptr;
    ventana = valla = nullptr;
    escenaAnterior = -1;
    ventanaAbierta = pulsoPad = 0;
    peticionVista = -1;
    cuentaAtras = 0;
    crampea = nodo != nullptr && nodo->GetBool("CRAMPEA", false) ? 1 : 0;
    escala = nodo != nullptr && nodo->GetBool("ESCALA", false) ? 1 : 0;
    if (AccionUsuario::Configura(nodo) != 0) return 1;
    LiberaPeticion();
    if (CreaPeticionCamino(peticion) != 0) return 1;
    if (peticion->Inicializa() != 0) {
        LiberaPeticionCamino(peticion);
        return 1;
    }
    return 0;
}

int32_t AUTreparPared::Engancha(Bicho* b, ComporUsuario* c)
{
    if (AccionUsuario::Engancha(b, c) != 0) return 1;
    return peticion != nullptr ? peticion->SetBicho(b) : 1;
}

bool AUTreparPared::IsCancelable()
{
    switch (estado) {
    case TREPAR_MOVIENDOSE:
    case TREPAR_SOLTANDOSE:
    case TREPAR_RESERVADO:
    case TREPAR_A_VENTANA_PARA_PASAR:
    case TREPAR_A_VENTANA_PARA_MIRAR:
    case TREPAR_SALIENDO: return false;
    default: return true;
    }
}

// ---- Helpers ---------------------------------------------------------------------------------------

// The facade speed is the last column of the character's speed row; -1 marks characters that
// cannot climb facades.
float AUTreparPared::VelocidadFachada() const { return GetVelocidadAliadoExtra(bicho); }

DescripcionFachada* AUTreparPared::FachadaActual() const
{
    return bicho != nullptr ? GetServiciosFachada().GetFachadaBicho(bicho) : nullptr;
}

bool AUTreparPared::IsEscenaVentanaActiva() const
{
    return ventana != nullptr && GetEscenarioGraficoActivo(EscenaVentana(ventana)) != nullptr;
}

void AUTreparPared::MarcaEscenaDestino()
{
    const int32_t otra = EscenaOtroLado(ventana);
    if (otra >= 0) bicho->SetDatoOrden(1, otra);
}

void AUTreparPared::CierraVista()
{
    if (peticionVista >= 0) S().QuitaPeticionVista(peticionVista);
    peticionVista = -1;
    if (ventana != nullptr && VentanaAbierta(ventana)) CierraPuertaVentana(ventana);
    if (IsEscenaVentanaActiva()) bicho->QuitaDummy();
}

void AUTreparPared::TerminaCalladamente()
{
    compor->SetEnAccion(false);
    Finaliza(FIN_PROPIO);
}

void AUTreparPared::Suelta()
{
    if (SueltaFachada(bicho) == 0) {
        estado = TREPAR_SOLTANDOSE;
    } else {
        Finaliza(FIN_PROPIO);
    }
}

void AUTreparPared::SectorPad(int32_t anguloBinario, bool& vertical, bool& positivo)
{
    double grados = double(anguloBinario) * 360.0 / 4294967296.0;
    if (grados < 0.0) grados += 360.0;
    if (grados >= 45.0 && grados <= 135.0) {
        vertical = true, positivo = true;
    } else if (grados > 135.0 && grados < 225.0) {
        vertical = false, positivo = false;
    } else if (grados >= 225.0 && grados < 315.0) {
        vertical = true, positivo = false;
    } else {
        vertical = false, positivo = true;
    }
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUTreparPared::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_TREPA_PARED_CON_CABLE:
    case V_TREPA_PARED_CON_VALLA:
    case V_TREPA_PARED:
    case V_DEJA_DE_TREPAR:
    case V_MUEVETE_POR_PARED:
    case V_ASOMATE_A_TRANSFER_EN_PARED:
    case V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED:
    case V_CUELATE_POR_TRANSFER_EN_PARED:
    case V_SAL_DE_FACHADA:
    case V_CUELATE_POR_TRANSFER_ASOMADO_EN_PARED:
    case V_SUBE_POR_PARED:
    case V_BAJA_POR_PARED:
    case V_TREPA_SEGUN_PAD:
    case V_TREPA_PARED_DESDE_AGUA: break;
    default: return false;  // 206 among them: centring the view on a window is not handled here
    }
    if (bicho == nullptr || compor == nullptr) return true;
    // Heading for a window, any order but stopping ends that approach first.
    if ((estado == TREPAR_A_VENTANA_PARA_PASAR || estado == TREPAR_A_VENTANA_PARA_MIRAR) &&
        orden->tipo != V_DEJA_DE_TREPAR && orden->tipo != V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED)
        Finaliza(FIN_PROPIO);
    switch (orden->tipo) {
    case V_TREPA_PARED: IniciaTrepar(*orden); break;
    case V_TREPA_PARED_CON_VALLA: IniciaValla(*orden); break;
    case V_TREPA_PARED_DESDE_AGUA: IniciaDesdeAgua(*orden); break;
    case V_MUEVETE_POR_PARED: IniciaMovimiento(*orden); break;
    case V_SAL_DE_FACHADA: IniciaSalida(*orden); break;
    case V_ASOMATE_A_TRANSFER_EN_PARED:
    case V_CUELATE_POR_TRANSFER_EN_PARED: IniciaVentana(*orden); break;
    case V_SUBE_POR_PARED:
    case V_BAJA_POR_PARED:
        fachada = FachadaActual();
        if (orden->tipo == V_SUBE_POR_PARED) {
            SaleArriba(bicho);
            estado = TREPAR_SUBIENDO_FUERA;
        } else {
            SaleAbajo(bicho);
            estado = TREPAR_BAJANDO_FUERA;
        }
        break;
    case V_TREPA_SEGUN_PAD: {
        const ParametrosDireccion* p = orden->Get<ParametrosDireccion>();
        bool vertical = false, positivo = false;
        SectorPad(p != nullptr ? p->valor : 0, vertical, positivo);
        PasoPad(bicho, vertical, positivo);
        pulsoPad = 1;
        estado = TREPAR_PASO_PAD;
        break;
    }
    case V_DEJA_DE_TREPAR: DejaDeTrepar(); break;
    case V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_PARED: DejaDeMirar(); break;
    case V_CUELATE_POR_TRANSFER_ASOMADO_EN_PARED: CuelaAsomado(*orden); break;
    default: break;  // 199: the cable variant is taken and does nothing
    }
    return true;
}

void AUTreparPared::IniciaTrepar(const Orden& orden)
{
    const ParametrosFachada* p = orden.Get<ParametrosFachada>();
    fachada = p != nullptr ? p->fachada : nullptr;
    if (fachada == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const bool correr = orden.correr == 1;
    const int32_t postura = compor->GetEstadoLogicoMarcha();
    // A is the top point, B the base point.
    if (p->posA.poligono == nullptr) {
        if (compor->IrAPunto(p->posB, correr, postura) != 0) {
            Finaliza(FIN_PROPIO);
            return;
        }
        estado = TREPAR_ANDANDO_A_BASE;
    } else if (p->posB.poligono != nullptr) {
        const PosMundo puntos[2] = {p->posA, p->posB};
        int32_t indice = 0;
        if (compor->IrPorPuntos(puntos, 2, correr, &indice, postura) != 0) return;
        estado = indice == 1 ? TREPAR_ANDANDO_A_BASE : TREPAR_ANDANDO_A_CIMA;
    } else {
        if (compor->IrAPunto(p->posA, correr, postura) != 0) {
            Finaliza(FIN_PROPIO);
            return;
        }
        estado = TREPAR_ANDANDO_A_CIMA;
    }
    compor->SetEnAccion(true);
}

void AUTreparPared::IniciaValla(const Orden& orden)
{
    const ParametrosFachadaValla* p = orden.Get<ParametrosFachadaValla>();
    if (p == nullptr || p->fachada == nullptr) return;
    fachada = p->fachada;
    valla = p->valla;
    const bool correr = orden.correr == 1;
    const int32_t postura = compor->GetEstadoLogicoMarcha();
    // A is the point by the fence, B the base point.
    if (p->posA.poligono != nullptr && p->posB.poligono != nullptr) {
        const PosMundo puntos[2] = {p->posA, p->posB};
        int32_t indice = 0;
        if (compor->IrPorPuntos(puntos, 2, correr, &indice, postura) != 0) return;
        estado = indice == 1 ? TREPAR_ANDANDO_A_BASE : TREPAR_ANDANDO_A_VALLA;
    } else {
        const bool aValla = p->posA.poligono != nullptr;
        if (compor->IrAPunto(aValla ? p->posA : p->posB, correr, postura) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return;
        }
        estado = aValla ? TREPAR_ANDANDO_A_VALLA : TREPAR_ANDANDO_A_BASE;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
}

void AUTreparPared::IniciaDesdeAgua(const Orden& orden)
{
    const ParametrosFachada* p = orden.Get<ParametrosFachada>();
    fachada = p != nullptr ? p->fachada : nullptr;
    if (fachada == nullptr || p->posB.poligono == nullptr ||
        compor->IrAPunto(p->posB, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    estado = TREPAR_NADANDO_A_BASE;
}

void AUTreparPared::IniciaMovimiento(const Orden& orden)
{
    const ParametrosMoverFachada* p = orden.Get<ParametrosMoverFachada>();
    fachada = p != nullptr ? p->fachada : nullptr;
    const float velocidad = VelocidadFachada();
    const float destino[3] = {p != nullptr ? p->pos.x : 0.0f, p != nullptr ? p->pos.y : 0.0f,
                              p != nullptr ? p->pos.z : 0.0f};
    if (fachada == nullptr || velocidad <= 0.0f || peticion == nullptr ||
        peticion->Calcula(destino, fachada, velocidad, 1) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = TREPAR_MOVIENDOSE;
}

void AUTreparPared::IniciaSalida(const Orden& orden)
{
    const ParametrosMoverFachada* p = orden.Get<ParametrosMoverFachada>();
    fachada = FachadaActual();
    if (peticion != nullptr) peticion->Detiene();
    const float velocidad = VelocidadFachada();
    if (p == nullptr || p->fachada == nullptr || velocidad <= 0.0f || peticion == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const float destino[3] = {p->pos.x, p->pos.y, p->pos.z};
    if (peticion->CalculaEnFachada(destino, p->fachada, velocidad) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    estado = TREPAR_SALIENDO;
}

void AUTreparPared::IniciaVentana(const Orden& orden)
{
    if (estado != TREPAR_INACTIVA && estado != TREPAR_MOVIENDOSE && estado != TREPAR_RESERVADO &&
        estado != TREPAR_SALIENDO)
        return;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* objetivo = p != nullptr ? p->bicho : nullptr;
    if (objetivo == nullptr) return;
    const bool pasar = orden.tipo == V_CUELATE_POR_TRANSFER_EN_PARED;
    if (pasar ? !GetSalidaVentanaPara(objetivo, bicho) : !PuedePasarVentana(objetivo, bicho)) return;
    fachada = FachadaActual();
    ventana = objetivo;
    escenaAnterior = EscenaVentana(ventana);
    DescripcionFachada* destino = nullptr;
    Vector3D punto;
    const float velocidad = VelocidadFachada();
    const bool hayPunto = PuntoVentanaEnFachada(ventana, destino, punto);
    const float enFachada[3] = {punto.x, punto.y, punto.z};
    if (!hayPunto || velocidad <= 0.0f || peticion == nullptr ||
        peticion->Calcula(enFachada, destino, velocidad, 0) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = pasar ? TREPAR_A_VENTANA_PARA_PASAR : TREPAR_A_VENTANA_PARA_MIRAR;
}

void AUTreparPared::DejaDeTrepar()
{
    switch (estado) {
    case TREPAR_INACTIVA:
        if (SueltaFachada(bicho) == 0) {
            NotificaMundo(bicho, VOZ_HECHO);
            estado = TREPAR_SOLTANDOSE;
        }
        break;
    case TREPAR_ANDANDO_A_BASE:
    case TREPAR_LEVANTANDOSE:
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        estado = TREPAR_FRENANDO;
        break;
    case TREPAR_MOVIENDOSE:
    case TREPAR_A_VENTANA_PARA_PASAR:
    case TREPAR_A_VENTANA_PARA_MIRAR:
    case TREPAR_SALIENDO:
        NotificaMundo(bicho, VOZ_HECHO);
        if (peticion != nullptr) peticion->Detiene();
        Finaliza(FIN_PROPIO);
        break;
    case TREPAR_SUBIENDO_FUERA:
    case TREPAR_BAJANDO_FUERA:
        NotificaMundo(bicho, VOZ_HECHO);
        if (Motor* m = MotorDe(bicho)) m->Para();
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUTreparPared::DejaDeMirar()
{
    switch (estado) {
    case TREPAR_ANDANDO_A_BASE:
    case TREPAR_LEVANTANDOSE:
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        estado = TREPAR_FRENANDO;
        break;
    case TREPAR_MOVIENDOSE:
    case TREPAR_A_VENTANA_PARA_PASAR:
    case TREPAR_A_VENTANA_PARA_MIRAR:
    case TREPAR_SALIENDO:
        if (peticion != nullptr) peticion->Detiene();
        Finaliza(FIN_PROPIO);
        break;
    case TREPAR_MIRANDO:
        CierraVista();
        ventanaAbierta = 0;
        ventana = nullptr;
        compor->ParaAnimacion();
        bicho->QuitaVentanaEnUso();
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUTreparPared::CuelaAsomado(const Orden& orden)
{
    if (estado != TREPAR_MIRANDO) return;
    if (ventana != nullptr && VentanaAbierta(ventana)) CierraPuertaVentana(ventana);
    ventanaAbierta = 0;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* mirada = ventana;
    ventana = p != nullptr ? p->bicho : nullptr;
    if (ventana == nullptr || !GetSalidaVentanaPara(ventana, bicho)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        // The look goes on through the window it was given.
        if (ventana == nullptr) ventana = mirada;
        if (ventana != nullptr) {
            AbrePuertaVentana(ventana);
            ventanaAbierta = 1;
        }
        return;
    }
    if (IsEscenaVentanaActiva()) bicho->QuitaDummy();
    bicho->SetMotorEvitaBichos(0);
    EntraVentana(bicho, ventana);
    estado = TREPAR_PASANDO_VENTANA;
    if (peticionVista >= 0) S().QuitaPeticionVista(peticionVista);
    peticionVista = -1;
    bicho->QuitaVentanaEnUso();
    compor->SetEnAccion(true);
    NotificaMundo(bicho, VOZ_HECHO);
    MarcaEscenaDestino();
}

// ---- Events ----------------------------------------------------------------------------------------

bool AUTreparPared::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_SIN_AGARRE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (estado == TREPAR_SOLTANDOSE) return true;
    if (bicho == nullptr || compor == nullptr) return true;
    if (estado == TREPAR_MIRANDO && ventanaAbierta) {
        CierraVista();
        bicho->QuitaVentanaEnUso();
        ventanaAbierta = 0;
    }
    Suelta();
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUTreparPared::Paso()
{
    AccionUsuario::Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    // The grip ran out: the character lets go.
    if (estado != TREPAR_SOLTANDOSE && compor->agarreMaximo > 0.0f && compor->agarre <= 0.0f) {
        if (estado == TREPAR_MIRANDO) {
            CierraVista();
            bicho->QuitaVentanaEnUso();
            ventanaAbierta = 0;
        }
        Suelta();
        return;
    }
    if (peticion != nullptr) peticion->Actualiza();
    const int32_t movimiento = compor->GetEstadoMovimiento();
    const int32_t motor = EstadoDelMotor(bicho);
    const int32_t ruta = peticion != nullptr ? peticion->estado : 3;
    switch (estado) {
    case TREPAR_ANDANDO_A_BASE:
        if (movimiento == GM_CONSEGUIDO) {
            if (EstadoLogico* logico = bicho->GetEstadoLogico(); logico != nullptr && logico->GetEstado() != EL_NORMAL)
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
            estado = TREPAR_LEVANTANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            TerminaCalladamente();
        }
        break;
    case TREPAR_NADANDO_A_BASE:
        if (movimiento == GM_CONSEGUIDO) {
            PegaDesdeAgua(bicho, fachada);
            estado = TREPAR_PEGANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            TerminaCalladamente();
        }
        break;
    case TREPAR_ANDANDO_A_VALLA:
        if (movimiento == GM_CONSEGUIDO) {
            PegaDesdeValla(bicho, valla);
            estado = TREPAR_PEGANDOSE_DESDE_VALLA;
        } else if (movimiento == GM_FALLIDO) {
            TerminaCalladamente();
        }
        break;
    case TREPAR_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (fachada == nullptr) {
                Finaliza(FIN_PROPIO);
                break;
            }
            PegaDesdeSuelo(bicho, fachada);
            estado = TREPAR_PEGANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            TerminaCalladamente();
        }
        break;
    case TREPAR_PEGANDOSE:
        if (motor == MOV_TERMINADO) {
            if (crampea) {
                Finaliza(FIN_PROPIO);
            } else {
                SaleArriba(bicho);
                estado = TREPAR_SUBIENDO_FUERA;
            }
        } else if (motor == MOV_BLOQUEADO) {
            TerminaCalladamente();
        }
        break;
    case TREPAR_PEGANDOSE_DESDE_VALLA:
    case TREPAR_PEGANDOSE_POR_ARRIBA:
        if (motor == MOV_TERMINADO) {
            if (crampea) {
                Finaliza(FIN_PROPIO);
            } else {
                SaleAbajo(bicho);
                estado = TREPAR_SUBIENDO_FUERA;
            }
        } else if (motor == MOV_BLOQUEADO) {
            // The motor refused to take the character onto the facade: say so and give up.
            RechazaOrden(bicho, VOZ_RECHAZO);
            TerminaCalladamente();
        }
        break;
    case TREPAR_MOVIENDOSE:
        if (ruta != 1) Finaliza(FIN_PROPIO);
        break;
    case TREPAR_FRENANDO:
        if (movimiento != GM_EN_CURSO) {
            if (bicho->GetEstadoFisico() == FST_ENFACHADA && SueltaFachada(bicho) == 0) {
                estado = TREPAR_SOLTANDOSE;
            } else {
                Finaliza(FIN_PROPIO);
            }
        }
        break;
    case TREPAR_SOLTANDOSE:
        if (motor != MOV_EN_CURSO) {
            if (bicho->GetEstadoFisico() == FST_BUCEANDO) {
                cuentaAtras = TICKS_TRAS_ZAMBULLIDA;
                estado = TREPAR_TRAS_CAER_AL_AGUA;
            } else {
                TerminaCalladamente();
            }
        }
        break;
    case TREPAR_A_VENTANA_PARA_PASAR:
        if (ruta == 2 && GetSalidaVentanaPara(ventana, bicho)) {
            EntraVentana(bicho, ventana);
            estado = TREPAR_PASANDO_VENTANA;
            MarcaEscenaDestino();
        } else if (ruta == 3) {
            if (peticion != nullptr) peticion->Detiene();
            Finaliza(FIN_PROPIO);
        }
        break;
    case TREPAR_PASANDO_VENTANA:
        if (bicho->GetEscenario() != escenaAnterior) {
            escenaAnterior = bicho->GetEscenario();
            CamaraSigueBichoPorPaso(bicho, ventana, false);
            bicho->SetDatoOrden(0, 0);
        }
        if (motor == MOV_TERMINADO || motor == MOV_BLOQUEADO) TerminaCalladamente();
        break;
    case TREPAR_A_VENTANA_PARA_MIRAR:
        if (ruta == 2 && PuedePasarVentana(ventana, bicho)) {
            compor->PonAnimacion(ANIM_FACHADA_MIRAR_VENTANA);
            estado = TREPAR_EMPEZANDO_A_MIRAR;
            bicho->SetVentanaEnUso(ventana, false);
            AbrePuertaVentana(ventana);
            if (IsEscenaVentanaActiva()) bicho->InsertaDummy(ventana);
            bicho->SetMotorEvitaBichos(0);
            ventanaAbierta = 1;
        } else if (ruta != 1) {
            if (peticion != nullptr) peticion->Detiene();
            Finaliza(FIN_PROPIO);
        }
        break;
    case TREPAR_EMPEZANDO_A_MIRAR: {
        const int32_t animacion = compor->GetEstadoAnimacion();
        const bool tiene = compor->TieneMarcasAnimacion(ANIM_FACHADA_MIRAR_VENTANA);
        if (animacion == REPRODUCTOR_EN_CURSO) {
            if (tiene && compor->IsEnMarca(ANIM_FACHADA_MIRAR_VENTANA, nullptr)) {
                peticionVista = S().PideVistaObjeto(bicho, PETICION_VISTA_PASO, ventana);
                estado = TREPAR_MIRANDO;
            }
        } else if (animacion == REPRODUCTOR_TERMINADO) {
            if (!tiene) peticionVista = S().PideVistaObjeto(bicho, PETICION_VISTA_PASO, ventana);
            estado = TREPAR_MIRANDO;
        } else {
            if (peticion != nullptr) peticion->Detiene();
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case TREPAR_SALIENDO:
        if (ruta != 1) TerminaCalladamente();
        break;
    case TREPAR_SUBIENDO_FUERA:
    case TREPAR_BAJANDO_FUERA:
        if (motor != MOV_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    case TREPAR_PASO_PAD:
        if (pulsoPad) {
            pulsoPad = 0;
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    case TREPAR_ANDANDO_A_CIMA:
        if (movimiento == GM_CONSEGUIDO) {
            PegaPorArriba(bicho, fachada);
            estado = TREPAR_PEGANDOSE_POR_ARRIBA;
        } else if (movimiento == GM_FALLIDO) {
            TerminaCalladamente();
        }
        break;
    case TREPAR_TRAS_CAER_AL_AGUA:
        if (cuentaAtras > 0) {
            --cuentaAtras;
        } else {
            const Vector3D& p = bicho->GetPosicion();
            const float objetivo[3] = {p.x, p.y, p.z};
            CamaraVaABicho(bicho, objetivo);
            Finaliza(FIN_PROPIO);
        }
        break;
    default: break;
    }
}

void AUTreparPared::Finaliza(int32_t /*motivo*/)
{
    if (bicho != nullptr && ventanaAbierta) CierraVista();
    if (bicho != nullptr) bicho->QuitaVentanaEnUso();
    if (compor != nullptr) compor->DetieneMovimiento();
    ventanaAbierta = 0;
    estado = TREPAR_INACTIVA;
    valla = nullptr;
    pulsoPad = 0;
}

int32_t AUTreparPared::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    parametros->PonCapacidad(CAPACIDAD_TREPAR);
    const int32_t fisico = bicho != nullptr ? bicho->GetEstadoFisico() : 0;
    const DescripcionFachada* actual =
        fisico == FST_CAMBIANDO_DE_FACHADA || fisico == FST_ENFACHADA ? FachadaActual() : nullptr;
    parametros->fachada = actual != nullptr ? actual->id : -1;
    if (estado == TREPAR_MIRANDO) {
        parametros->ventanaAsomado = ventana;
    } else {
        parametros->PonCapacidad(CAPACIDAD_SIN_VENTANA);
    }
    if (crampea) parametros->PonCapacidad(CAPACIDAD_CRAMPONES);
    if (escala) parametros->PonCapacidad(CAPACIDAD_ESCALA);
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

bool AUTreparPared::CargaPeticion(FlujoGrabaCarga* flujo)
{
    // The request read back goes into its own slot of the mission's pool (or a free one when that
    // slot is taken), which then holds it; one saved before it was set up takes a fresh slot.
    // Either is bound again to the character.
    auto* leida = new (std::nothrow) PeticionCamino;
    if (leida == nullptr || leida->Graba(CARGA, flujo) != 0) {
        delete leida;
        return false;
    }
    if (!leida->configurada) {
        delete leida;
        if (CreaPeticionCamino(peticion) != 0) return false;
    } else if (DevuelvePeticionAlPool(leida) != 0) {
        delete leida;
        return false;
    } else {
        peticion = leida;
    }
    if (bicho != nullptr && peticion->configurada && peticion->GetBicho() == nullptr) peticion->SetBicho(bicho);
    return true;
}

int32_t AUTreparPared::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LiberaPeticion();
        estado = TREPAR_INACTIVA;
        fachada = nullptr;
        ventana = valla = nullptr;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    int32_t presencia = peticion != nullptr ? 1 : 0;
    bool ok =
        GrabaCargaValor(direccion, &estado, flujo) == 0 &&
        GrabaCargaPunteroDescripcionFachada(direccion, &fachada, flujo) == 0 &&
        GrabaCargaPunteroBicho(direccion, &ventana, flujo) == 0 &&
        GrabaCargaValor(direccion, &escenaAnterior, flujo) == 0 &&
        GrabaCargaPunteroBicho(direccion, &valla, flujo) == 0 && GrabaCargaValor(direccion, &crampea, flujo) == 0 &&
        GrabaCargaValor(direccion, &escala, flujo) == 0 && GrabaCargaValor(direccion, &ventanaAbierta, flujo) == 0 &&
        GrabaCargaValor(direccion, &pulsoPad, flujo) == 0 && GrabaCargaValor(direccion, &peticionVista, flujo) == 0 &&
        GrabaCargaValor(direccion, &cuentaAtras, flujo) == 0 && GrabaCargaValor(direccion, &presencia, flujo) == 0;
    if (ok && direccion == GRABA && presencia != 0) ok = peticion->Graba(direccion, flujo) == 0;
    if (ok && direccion == CARGA) {
        ok = estado >= TREPAR_INACTIVA && estado <= TREPAR_TRAS_CAER_AL_AGUA && (presencia == 0 || presencia == 1);
        if (ok && presencia == 1) ok = CargaPeticion(flujo);
    }
    // A save that fails leaves the action as it was; a load that fails leaves nothing half read.
    if (!ok && direccion == GRABA) return 1;
    if (!ok) {
        LiberaPeticion();
        estado = TREPAR_INACTIVA;
        fachada = nullptr;
        ventana = valla = nullptr;
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
