#include "Juego/Personajes/AUMirarPorTransfer.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;
// The approach kind of the walk to a passage, and the view request kind of a passage.
constexpr int32_t APROXIMACION_PASO = 2;
// The event a window receives when a character squeezes through it.
constexpr int32_t EVENTO_SALIDA_VENTANA = 76;
// A door's entering mode into water (diving), and the door type of an underwater hatch.
constexpr int32_t PASO_AL_AGUA = AUUsarTransfer::PASO_BUCEANDO;
constexpr int32_t PUERTA_TRAMPILLA_SUBMARINA = 1;
// What the status record shows.
constexpr uint32_t ESTADO_MIRANDO = 0x1;  // in `banderasEstado`
constexpr uint32_t POSIBLE_MIRAR = 0x8;  // in the third possible-actions word

ServiciosPersonajes& S() { return GetServiciosPersonajes(); }

const DatosPuerta* DatosDePuerta(const Bicho* puerta)
{
    if (puerta == nullptr || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA) return nullptr;
    return static_cast<const DatosPuerta*>(puerta->GetDatosTipo());
}

const DatosVentana* RegistroVentana(const Bicho* ventana)
{
    if (ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return nullptr;
    return GetServiciosColocacion().GetDatosVentana(ventana);
}

int32_t EscenarioDe(const Bicho* b) { return b != nullptr ? b->GetEscenario() : -1; }

// The looking animation of a passage kind: a door into water looks as at a ladder access.
int32_t AnimacionMirar(int32_t tipo, const Bicho* paso)
{
    switch (tipo) {
    case TIPO_PASO_VENTANA: return ANIM_MIRAR_POR_VENTANA;
    case TIPO_PASO_PUERTA: {
        const DatosPuerta* d = DatosDePuerta(paso);
        const bool alAgua =
            d != nullptr && d->modoAlEntrar == PASO_AL_AGUA && d->tipoPuerta == PUERTA_TRAMPILLA_SUBMARINA;
        return alAgua ? ANIM_MIRAR_POR_ACCESO_ESCALA : ANIM_MIRAR_POR_PUERTA;
    }
    case TIPO_ACCESO_ESCALA: return ANIM_MIRAR_POR_ACCESO_ESCALA;
    default: return ANIM_MIRAR_POR_ESCALA;
    }
}

}  // namespace

void AUMirarPorTransfer::ReiniciaCampos()
{
    estado = MIRAR_QUIETO;
    reservado = -1;
    for (uint8_t& b : reservados) b = 0;
    escenarioVisto = -1;
    ventanaAbierta = cambioPostura = reservadoByte = 0;
    idVista = -1;
    vistaInsertada = 0;
    transfer = nullptr;
}

void AUMirarPorTransfer::Aborta()
{
    if (configurada) LimpiaEnlaces();
    configurada = 0;
}

int32_t AUMirarPorTransfer::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    salidas.Lee(nodo);
    return r;
}

// ---- The passage ------------------------------------------------------------------------------

int32_t AUMirarPorTransfer::TipoPaso(const Bicho* paso)
{
    const int32_t tipo = paso != nullptr ? paso->GetTipoCompor() : 0;
    switch (tipo) {
    case TIPO_PASO_VENTANA:
    case TIPO_PASO_PUERTA:
    case TIPO_ACCESO_ESCALA: return tipo;
    case COMPOR_ESCALA:
    case COMPOR_ESCALA_B:
    case COMPOR_ESCALA_C: return COMPOR_ESCALA;
    default: return 0;
    }
}

bool AUMirarPorTransfer::IsUsable(Bicho* paso) const
{
    switch (TipoPaso(paso)) {
    case TIPO_PASO_VENTANA: return PuedePasarVentana(paso, bicho);
    case TIPO_PASO_PUERTA: return PuedeUsarPuerta(paso, bicho);
    case COMPOR_ESCALA: return PuedeUsarEscala(paso, bicho);
    case TIPO_ACCESO_ESCALA: return PuedeUsarAccesoEscala(paso, bicho);
    default: return false;
    }
}

bool AUMirarPorTransfer::IsEnUso(const Bicho* paso) const
{
    if (paso == nullptr || bicho == nullptr) return false;
    switch (TipoPaso(paso)) {
    case TIPO_PASO_VENTANA: return bicho->GetVentanaEnUso() == paso;
    case TIPO_PASO_PUERTA: return bicho->GetPuertaEnUso() == paso;
    case COMPOR_ESCALA: return bicho->GetEscalaEnUso() == paso;
    case TIPO_ACCESO_ESCALA: return bicho->GetAccesoEscalaEnUso() == paso;
    default: return false;
    }
}

bool AUMirarPorTransfer::IsLejosAparte() const
{
    int32_t lejos = -1;
    switch (TipoPaso(transfer)) {
    case TIPO_PASO_VENTANA: {
        const DatosVentana* d = RegistroVentana(transfer);
        lejos = d != nullptr && d->salida.poligono != nullptr ? GetEscenarioDePoligono(d->salida.poligono) : -1;
        break;
    }
    case TIPO_PASO_PUERTA: {
        const DatosPuerta* d = DatosDePuerta(transfer);
        lejos = d != nullptr ? d->escenarioSalida : -1;
        break;
    }
    case COMPOR_ESCALA: lejos = bicho->GetEscenarioDestinoEscala(); break;
    case TIPO_ACCESO_ESCALA: lejos = bicho->GetEscenarioAccesoEscala(); break;
    default: break;
    }
    return lejos >= 0 && S().IsEscenarioConPeticiones(lejos);
}

bool AUMirarPorTransfer::CambioEscenario()
{
    const int32_t escenario = EscenarioDe(bicho);
    if (escenario == escenarioVisto) return false;
    escenarioVisto = escenario;
    return true;
}

void AUMirarPorTransfer::QuitaVista()
{
    if (idVista >= 0) S().QuitaPeticionVista(idVista);
    idVista = -1;
}

// ---- Orders -----------------------------------------------------------------------------------

bool AUMirarPorTransfer::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    const ParametrosBicho* p = orden->Get<ParametrosBicho>();
    Bicho* objeto = p != nullptr ? p->bicho : nullptr;
    Motor* motor = bicho->GetMotor();
    const bool escalando = bicho->GetEstadoFisico() == FST_ESCALANDO;
    switch (orden->tipo) {
    case V_ASOMATE_A_TRANSFER: Asomate(objeto, *orden); return true;
    case V_DEJA_DE_ASOMARTE:
        NotificaMundo(bicho, VOZ_HECHO);
        DejaDeMirar(estado != MIRAR_MIRANDO);
        compor->ParaAnimacion();
        compor->QuitaAnimacionAvance();
        Finaliza(FIN_PROPIO);
        return true;
    case V_CUELATE_POR_TRANSFER_ASOMADO:
    case V_CUELATE_POR_TRANSFER:
        if (bicho->GetEstadoFisico() == FST_SALTANDO_TRANSFER) return true;
        switch (TipoPaso(objeto)) {
        case TIPO_PASO_VENTANA: transfer = objeto, CruzaVentana(); break;
        case TIPO_PASO_PUERTA: transfer = objeto, CruzaPuerta(); break;
        case COMPOR_ESCALA: transfer = objeto, CruzaEscala(); break;
        case TIPO_ACCESO_ESCALA: transfer = objeto, CruzaAccesoEscala(); break;
        default: break;
        }
        return true;
    case V_SAL_DE_VENTANA_A_ESCALA:
    case V_SAL_DE_VENTANA_A_SUELO:
    case V_SAL_DE_VENTANA_A_FACHADA:
    case V_SAL_DE_VENTANA_A_GANCHO:
    case V_SAL_DE_VENTANA_A_CABLE: SalDeVentana(objeto, orden->tipo); return true;
    case V_DEJA_DE_IR:
        if (estado == MIRAR_ANDANDO) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = MIRAR_PARANDO;
            transfer = nullptr;
        } else if (estado != MIRAR_EN_ESCALA && estado != MIRAR_ACCESO) {
            Finaliza(FIN_PROPIO);
        }
        return true;
    case V_PAUSA_ESCALADA:
        if (!escalando) return true;
        if (estado == MIRAR_ANDANDO || estado == MIRAR_POSTURA) {
            Finaliza(FIN_PROPIO);
        } else if (estado == MIRAR_PAUSA_ESCALA) {
            if (motor != nullptr) motor->AbandonaSoporte();
            estado = MIRAR_SOLTANDO;
        } else {
            if (motor != nullptr) motor->Para();
            estado = MIRAR_PAUSA_ESCALA;
        }
        return true;
    case V_SUBE_ESCALA:
    case V_BAJA_ESCALA:
        if (escalando && estado >= MIRAR_ACCESO && estado <= MIRAR_ESCALANDO && motor != nullptr) {
            if (orden->tipo == V_SUBE_ESCALA) {
                motor->SubeEscala();
            } else {
                motor->BajaEscala();
            }
            estado = MIRAR_ESCALANDO;
        }
        return true;
    default: return false;
    }
}

void AUMirarPorTransfer::Asomate(Bicho* paso, const Orden& orden)
{
    if (bicho->GetVentanaEnUso() != nullptr || bicho->GetPuertaEnUso() != nullptr ||
        bicho->GetEscalaEnUso() != nullptr || bicho->GetAccesoEscalaEnUso() != nullptr)
        return;
    if (!IsUsable(paso)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    transfer = paso;
    if (compor->SigueListaPuntos(paso, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_PASO) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = MIRAR_ANDANDO;
}

// ---- The look -----------------------------------------------------------------------------------

int32_t AUMirarPorTransfer::GetAnimacionMirar(const Bicho* paso) { return AnimacionMirar(TipoPaso(paso), paso); }

void AUMirarPorTransfer::EmpiezaAMirar()
{
    const int32_t tipo = TipoPaso(transfer);
    const int32_t animacion = AnimacionMirar(tipo, transfer);
    switch (tipo) {
    case TIPO_PASO_VENTANA: {
        bicho->SetVentanaEnUso(transfer, false);
        AbrePuertaVentana(transfer);
        const DatosVentana* d = RegistroVentana(transfer);
        if (!IsLejosAparte() && d != nullptr && d->pintaDummy != 0) bicho->InsertaDummy(transfer);
        compor->PonAnimacionAvance(animacion);
        ventanaAbierta = 1;
        break;
    }
    case TIPO_PASO_PUERTA: bicho->SetPuertaEnUso(transfer, false); break;
    case COMPOR_ESCALA: bicho->SetEscalaEnUso(transfer, false); break;
    case TIPO_ACCESO_ESCALA: bicho->SetAccesoEscalaEnUso(transfer, false); break;
    default: break;
    }
    compor->PonAnimacion(animacion);
    bicho->SetMotorEvitaBichos(0);
    estado = MIRAR_MIRANDO;
}

void AUMirarPorTransfer::EstableceVista()
{
    if (transfer == nullptr) return;
    if (IsLejosAparte()) {
        idVista = S().PideVistaObjeto(bicho, PETICION_VISTA_PASO, transfer);
        vistaInsertada = 1;
        return;
    }
    switch (TipoPaso(transfer)) {
    case TIPO_PASO_VENTANA:
        bicho->SetVentanaEnUso(transfer, true);
        CamaraSigueBichoPorVentana(bicho, transfer);
        break;
    case TIPO_PASO_PUERTA:
        bicho->SetPuertaEnUso(transfer, true);
        CamaraSigueBichoPorPuerta(bicho, transfer);
        break;
    case COMPOR_ESCALA:
        bicho->SetEscalaEnUso(transfer, true);
        CamaraSigueBichoPorEscala(bicho, transfer);
        break;
    case TIPO_ACCESO_ESCALA:
        bicho->SetAccesoEscalaEnUso(transfer, true);
        CamaraSigueBichoPorAccesoEscala(bicho, transfer);
        break;
    default: break;
    }
    S().EmpiezaMirada(bicho);
}

void AUMirarPorTransfer::DejaDeMirar(bool camaraVuelve)
{
    if (transfer == nullptr || !IsEnUso(transfer)) return;
    const int32_t tipo = TipoPaso(transfer);
    if (IsLejosAparte()) {
        QuitaVista();
    } else {
        if (tipo == TIPO_PASO_VENTANA) {
            const DatosVentana* d = RegistroVentana(transfer);
            if (d != nullptr && d->pintaDummy != 0) bicho->QuitaDummy();
        } else if (tipo == TIPO_PASO_PUERTA) {
            bicho->SetMotorEvitaBichos(1);
        }
        if (camaraVuelve) {
            switch (tipo) {
            case TIPO_PASO_VENTANA: CamaraSigueBichoPorVentana(bicho, transfer); break;
            case TIPO_PASO_PUERTA: CamaraSigueBichoPorPuerta(bicho, transfer); break;
            case COMPOR_ESCALA: CamaraSigueBichoPorEscala(bicho, transfer); break;
            default: CamaraSigueBichoPorAccesoEscala(bicho, transfer); break;
            }
        }
        S().TerminaMirada(bicho);
    }
    switch (tipo) {
    case TIPO_PASO_VENTANA:
        bicho->QuitaVentanaEnUso();
        ventanaAbierta = 0;
        CierraPuertaVentana(transfer);
        break;
    case TIPO_PASO_PUERTA: bicho->QuitaPuertaEnUso(); break;
    case COMPOR_ESCALA: bicho->QuitaEscalaEnUso(); break;
    default: bicho->QuitaAccesoEscalaEnUso(); break;
    }
    vistaInsertada = 0;
    transfer = nullptr;
    bicho->SetMotorEvitaBichos(1);
}

// ---- Going through ----------------------------------------------------------------------------

void AUMirarPorTransfer::CruzaVentana()
{
    Motor* motor = bicho->GetMotor();
    const DatosVentana* d = RegistroVentana(transfer);
    if (!GetSalidaVentanaPara(transfer, bicho) || motor == nullptr || d == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    if (ventanaAbierta) CierraPuertaVentana(transfer);
    QuitaVista();
    bicho->SetDatoOrden(1, d->salida.poligono != nullptr ? GetEscenarioDePoligono(d->salida.poligono) : 0);
    bicho->QuitaVentanaEnUso();
    vistaInsertada = 0;
    compor->QuitaAnimacionAvance();
    compor->ParaAnimacion();
    escenarioVisto = EscenarioDe(transfer);
    motor->ColarsePorVentana(transfer);
    transfer->RecibeEvento(EVENTO_SALIDA_VENTANA, bicho);
    S().TerminaMirada(bicho);
    estado = MIRAR_COLANDOSE;
}

void AUMirarPorTransfer::CruzaPuerta()
{
    Motor* motor = bicho->GetMotor();
    if (!PuedeUsarPuertaCerca(transfer, bicho) || motor == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    QuitaVista();
    bicho->QuitaPuertaEnUso();
    vistaInsertada = 0;
    compor->ParaAnimacion();
    const DatosPuerta* d = DatosDePuerta(transfer);
    if (d != nullptr && d->salidaDada != 0) {
        const Vector3D lejos = d->posicionSalida;
        PoligonoMapa* agua =
            d->modoAlEntrar == PASO_AL_AGUA ? motor->PuedeSumergirse(&lejos, d->escenarioSalida) : nullptr;
        if (agua != nullptr) {
            motor->Sumerge(&lejos, d->escenarioSalida, 0);
        } else {
            motor->IrAPosicionEscenario(d->poligonoSalida, &lejos, d->anguloSalida, true, 0);
        }
        CamaraSigueBichoPorPaso(bicho, transfer, false);
        Finaliza(FIN_PROPIO);
    }
    S().TerminaMirada(bicho);
    estado = MIRAR_PUERTA;
}

void AUMirarPorTransfer::CruzaEscala()
{
    Motor* motor = bicho->GetMotor();
    if (!PuedeUsarEscalaCerca(transfer, bicho) || motor == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    QuitaVista();
    bicho->QuitaEscalaEnUso();
    vistaInsertada = 0;
    compor->ParaAnimacion();
    escenarioVisto = EscenarioDe(bicho);
    // The ladder's far point, as the ladder publishes it.
    SalidaPaso salida;
    if (GetSalidaPaso(transfer, salida)) {
        const Vector3D lejos{salida.posicion.x, salida.posicion.y, salida.posicion.z};
        motor->IrAPosicionEscenario(salida.posicion.poligono, &lejos, salida.angulo, true, 0);
    }
    CamaraSigueBichoPorPaso(bicho, transfer, false);
    S().TerminaMirada(bicho);
    estado = MIRAR_EN_ESCALA;
    bicho->SetDatoOrden(0, 0);
}

void AUMirarPorTransfer::CruzaAccesoEscala()
{
    Motor* motor = bicho->GetMotor();
    if (!PuedeUsarAccesoEscalaCerca(transfer, bicho) || motor == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    QuitaVista();
    bicho->SetDatoOrden(1, EscenarioDe(transfer));
    bicho->QuitaAccesoEscalaEnUso();
    vistaInsertada = 0;
    compor->QuitaAnimacionAvance();
    compor->ParaAnimacion();
    escenarioVisto = EscenarioDe(bicho);
    motor->EntraEnEscala(transfer, -1.0f);
    S().TerminaMirada(bicho);
    estado = MIRAR_ACCESO;
}

void AUMirarPorTransfer::SalDeVentana(Bicho* ventana, int32_t tipo)
{
    if (!IsCancelable() || !PuedeUsarVentanaModo(ventana, bicho)) return;
    escenarioVisto = EscenarioDe(bicho);
    const DatosVentana* enUso = RegistroVentana(bicho->GetVentanaEnUso());
    bicho->SetDatoOrden(
        1, enUso != nullptr && enUso->salida.poligono != nullptr ? GetEscenarioDePoligono(enUso->salida.poligono) : 0);
    Motor* motor = bicho->GetMotor();
    const DatosVentana* v =
        TipoPaso(ventana) == TIPO_PASO_VENTANA ? GetServiciosInteraccion().GetDatosVentana(ventana) : nullptr;
    if (v != nullptr && motor != nullptr) {
        // What the window offers: a ladder (its first attached entity), anything for the run-up,
        // a facade, a far-side clone that holds a hook (its second attached entity), a cable.
        const DatosVentana* clon =
            v->enlazada != nullptr ? GetServiciosInteraccion().GetDatosVentana(v->enlazada) : nullptr;
        const bool ofrece[] = {v->escala != nullptr, true, v->idFachada != -1,
                               clon != nullptr && clon->cuerda != nullptr, v->cable != nullptr};
        const uint8_t interruptor[] = {salidas.escala, salidas.impulso, salidas.fachada, salidas.gancho, salidas.cable};
        const int32_t i = tipo - V_SAL_DE_VENTANA_A_ESCALA;
        if (ofrece[i] && interruptor[i]) {
            compor->ParaAnimacion();
            compor->QuitaAnimacionAvance();
            switch (tipo) {
            case V_SAL_DE_VENTANA_A_ESCALA: motor->SalDeVentanaAEscala(ventana); break;
            case V_SAL_DE_VENTANA_A_SUELO: motor->SaltaPorVentanaConImpulso(ventana); break;
            case V_SAL_DE_VENTANA_A_FACHADA: motor->PasaDeVentanaAFachada(ventana); break;
            case V_SAL_DE_VENTANA_A_GANCHO: motor->SalDeVentanaACuerda(ventana); break;
            default: motor->SalPorVentana(ventana); break;
            }
        }
    }
    S().TerminaMirada(bicho);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    compor->flags &= ~FL_APUNTANDO_POR_VENTANA;
    bicho->SetMotorEvitaBichos(1);
    estado = MIRAR_SALIENDO;
}

// ---- The tick -----------------------------------------------------------------------------------

void AUMirarPorTransfer::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    Motor* motor = bicho->GetMotor();
    const int32_t estadoMotor = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
    const bool motorParado = estadoMotor == MOV_TERMINADO || estadoMotor == MOV_BLOQUEADO;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case MIRAR_ANDANDO: {
        if (movimiento == GM_FALLIDO || transfer == nullptr) {
            Finaliza(FIN_PROPIO);
            break;
        }
        if (movimiento != GM_CONSEGUIDO) break;
        const DatosPuerta* puerta = DatosDePuerta(transfer);
        const int32_t requerido = puerta != nullptr && puerta->soloAgachado != 0 ? EL_AGACHADO : EL_NORMAL;
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (logico == nullptr || logico->GetEstado() == requerido) {
            cambioPostura = 0;
        } else {
            compor->CambiaEstadoLogico(requerido, nullptr);
            cambioPostura = 1;
        }
        estado = MIRAR_POSTURA;
        break;
    }
    case MIRAR_POSTURA: {
        if (cambioPostura && movimiento == GM_EN_CURSO) break;
        if (cambioPostura && movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
            break;
        }
        if (transfer == nullptr) {
            Finaliza(FIN_PROPIO);
            break;
        }
        // A window or a door faces out of it; a ladder is faced along its own angle; an access
        // point faces its ladder's angle reversed.
        const Bicho* frente = transfer;
        bool arriba = false;
        if (TipoPaso(transfer) == TIPO_ACCESO_ESCALA) {
            if (const Bicho* escala = GetServiciosSoportePeaton().GetEscalaDeAcceso(transfer, arriba)) frente = escala;
        }
        const uint32_t angulo =
            TipoPaso(transfer) == COMPOR_ESCALA ? frente->GetAngulo() : frente->GetAngulo() + MEDIA_VUELTA;
        compor->EncararAngulo(angulo);
        estado = MIRAR_GIRANDO;
        break;
    }
    case MIRAR_GIRANDO:
        if (!IsUsable(transfer)) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            EmpiezaAMirar();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case MIRAR_MIRANDO: {
        // The look is set up once the animation ends, or reaches its first time mark.
        const int32_t animacion = GetAnimacionMirar(transfer);
        const bool enMarca = compor->TieneMarcasAnimacion(animacion) && compor->IsEnMarca(animacion, nullptr);
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO && !enMarca) break;
        EstableceVista();
        Finaliza(FIN_PROPIO);
        break;
    }
    case MIRAR_PARANDO:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Finaliza(FIN_PROPIO);
        break;
    case MIRAR_COLANDOSE:
        if (CambioEscenario()) {
            if (S().IsEscenarioConPeticiones(escenarioVisto)) {
                CamaraSigueBichoPorPaso(bicho, transfer, false);
            } else {
                bicho->QuitaDummy();
            }
            bicho->SetDatoOrden(0, 0);
        }
        if (motorParado) {
            transfer = nullptr;
            Finaliza(FIN_PROPIO);
        }
        break;
    case MIRAR_ACCESO:
        if (CambioEscenario()) {
            CamaraSigueBichoPorPaso(bicho, transfer, false);
            bicho->SetDatoOrden(0, 0);
        }
        [[fallthrough]];
    case MIRAR_PUERTA:
    case MIRAR_EN_ESCALA:
        if (motorParado) {
            NotificaMundo(bicho, VOZ_HECHO);
            transfer = nullptr;
            Finaliza(FIN_PROPIO);
        }
        break;
    case MIRAR_ESCALANDO:
        if (CambioEscenario()) {
            CamaraSigueBichoPorPaso(bicho, transfer, false);
            bicho->SetDatoOrden(0, 0);
        }
        if (motorParado) {
            transfer = nullptr;
            Finaliza(FIN_PROPIO);
        }
        break;
    case MIRAR_SALIENDO:
        if (estadoMotor == MOV_EN_CURSO && transfer != nullptr && CambioEscenario()) {
            bicho->QuitaDummy();
            CierraPuertaVentana(transfer);
            ventanaAbierta = 0;
            bicho->QuitaVentanaEnUso();
            vistaInsertada = 0;
            transfer = nullptr;
            bicho->SetMotorEvitaBichos(1);
            bicho->SetDatoOrden(0, 0);
        }
        if (motorParado) Finaliza(FIN_PROPIO);
        break;
    case MIRAR_SOLTANDO:
        if (estadoMotor != MOV_EN_CURSO) {
            compor->SetEnAccion(false);
            Finaliza(FIN_PROPIO);
        }
        break;
    default: break;
    }
}

void AUMirarPorTransfer::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    estado = MIRAR_QUIETO;
    if (motivo == FIN_PROPIO) {
        vistaInsertada = 0;
        return;
    }
    if (motivo != FIN_MUERTE && compor != nullptr) compor->ParaAnimacion();
    if (vistaInsertada && transfer != nullptr && compor != nullptr) {
        DejaDeMirar(true);
        compor->ParaAnimacion();
        compor->QuitaAnimacionAvance();
    }
    vistaInsertada = 0;
}

bool AUMirarPorTransfer::IsCancelable()
{
    if (estado == MIRAR_COLANDOSE) return false;
    return !(estado == MIRAR_MIRANDO && bicho != nullptr && bicho->GetObjetoEnUso() != nullptr);
}

int32_t AUMirarPorTransfer::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    if (IsEnUso(transfer)) parametros->bichoAccion = transfer;
    if (estado == MIRAR_MIRANDO) parametros->banderasEstado |= ESTADO_MIRANDO;
    if (parametros->bichoAccion != nullptr) {
        parametros->accionesPosibles3 |= POSIBLE_MIRAR;
    } else {
        parametros->accionesPosibles3 &= ~POSIBLE_MIRAR;
    }
    return r;
}

int32_t AUMirarPorTransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool falla = GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &reservado, flujo) != 0;
    for (uint8_t& b : reservados) falla = falla || GrabaCargaValor(direccion, &b, flujo) != 0;
    uint8_t* const bytes[] = {&ventanaAbierta, &cambioPostura, &reservadoByte};
    falla = falla || GrabaCargaValor(direccion, &escenarioVisto, flujo) != 0;
    for (uint8_t* b : bytes) falla = falla || GrabaCargaValor(direccion, b, flujo) != 0;
    falla = falla || GrabaCargaValor(direccion, &idVista, flujo) != 0;
    uint8_t* const interruptores[] = {&salidas.fachada, &salidas.canalon, &salidas.calle,   &salidas.cable,
                                      &salidas.escala,  &salidas.gancho,  &salidas.impulso, &vistaInsertada};
    for (uint8_t* b : interruptores) falla = falla || GrabaCargaValor(direccion, b, flujo) != 0;
    if (falla) return 1;
    if (GrabaCargaBicho(direccion, &transfer, flujo) != 0) {
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    if (estado < MIRAR_QUIETO || estado > MIRAR_SOLTANDO) {
        ReiniciaCampos();
        return 1;
    }
    return 0;
}
