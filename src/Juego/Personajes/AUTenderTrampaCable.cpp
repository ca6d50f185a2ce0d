#include "Juego/Personajes/AUTenderTrampaCable.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

DatosTrampaCable* Datos(Bicho* trampa)
{
    return trampa != nullptr && trampa->GetTipoCompor() == TIPO_COMPOR_TRAMPA_CABLE
               ? static_cast<DatosTrampaCable*>(trampa->GetDatosTipo())
               : nullptr;
}

}  // namespace

AUTenderTrampaCable::~AUTenderTrampaCable()
{
    if (IsConfigurada()) Aborta();
    objeto.Desenlaza();
}

Bicho* AUTenderTrampaCable::GetObjeto() const { return objeto.Get(); }

void AUTenderTrampaCable::LimpiaCampos()
{
    estado = TENDER_QUIETO;
    primerPunto = 0;
    segundoPendiente = 0;
    puntoInicial = PosMundo{};
    puntoFinal = PosMundo{};
}

void AUTenderTrampaCable::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUTenderTrampaCable::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    objeto.Desenlaza();
    return AccionUsuario::Configura(nodo);
}

bool AUTenderTrampaCable::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_RECUERDA_PUNTO_TRAMPA_CABLE:
    case V_TIENDE_TRAMPA_CABLE: {
        if (bicho == nullptr || compor == nullptr) return true;
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        const PosMundo punto = p != nullptr ? p->pos : PosMundo{};
        if (orden->tipo == V_RECUERDA_PUNTO_TRAMPA_CABLE)
            PrimerPunto(punto);
        else
            SegundoPunto(punto);
        return true;
    }
    case V_ANULA_TENDER_TRAMPA_CABLE:
    case V_DEJA_DE_IR:
        if (bicho != nullptr && compor != nullptr) Cancela();
        return true;
    default: return false;
    }
}

void AUTenderTrampaCable::PrimerPunto(const PosMundo& punto)
{
    Bicho* trampa = objeto.Get();
    if (trampa == nullptr) {
        trampa = bicho->BuscaObjetoDeTipo(TIPO_COMPOR_TRAMPA_CABLE);
        if (trampa == nullptr) {
            Termina();
            return;
        }
        objeto.Enlaza(trampa);
        if (DatosTrampaCable* d = Datos(trampa)) d->tendedor = bicho;
    } else if (trampa->GetPortador() != bicho) {
        // The trap this action laid before is no longer carried.
        Termina();
        return;
    }
    if (punto.poligono == nullptr) return;
    puntoInicial = punto;
    if (compor->IrAPunto(punto, false, 0) != 0) {
        Termina();
        return;
    }
    MarcaObjetoPortado(bicho, trampa, true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = TENDER_A_PRIMER_PUNTO;
    primerPunto = 1;
}

void AUTenderTrampaCable::SegundoPunto(const PosMundo& punto)
{
    if (puntoInicial.poligono == nullptr || punto.poligono == nullptr) return;
    if (puntoFinal.poligono == nullptr && estado != TENDER_TENDIENDO) puntoFinal = punto;
    if (estado == TENDER_ESPERANDO) {
        AceptaOrden(bicho, VOZ_EMPEZAR);
        EmpiezaCable(true);
    } else {
        segundoPendiente = 1;
    }
}

void AUTenderTrampaCable::EmpiezaCable(bool quitaEvitaBichos)
{
    if (quitaEvitaBichos) bicho->SetMotorEvitaBichos(0);
    Bicho* trampa = objeto.Get();
    if (trampa != nullptr && trampa->GetPortador() == bicho) {
        MarcaObjetoPortado(bicho, trampa, false);
        bicho->SacaObjetoOculto(trampa, puntoInicial.x, puntoInicial.y, puntoInicial.z, puntoInicial.poligono,
                                bicho->GetEscenario());
    }
    if (Motor* m = bicho->GetMotor()) m->TiendeCable(&puntoFinal, &puntoInicial);
    estado = TENDER_TENDIENDO;
}

void AUTenderTrampaCable::RecuperaTrampa()
{
    Bicho* trampa = objeto.Get();
    if (trampa == nullptr) return;
    if (!bicho->CabeObjeto(trampa)) {
        trampa->RecibeEvento(EVENTO_NO_CABE, nullptr);
        return;
    }
    DatosTrampaCable* d = Datos(trampa);
    if (d == nullptr) return;
    d->tendedor = nullptr;
    trampa->RecibeEvento(EVENTO_TRAMPA_SUELTA_EXPLOSIVO, bicho);
    bicho->CogeObjeto(trampa, 0, -1, -1);
    compor->AnadeObjetoVigilado(trampa);
}

void AUTenderTrampaCable::Cancela()
{
    if (estado == TENDER_A_PRIMER_PUNTO) {
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        estado = TENDER_FRENANDO;
    } else if (estado == TENDER_TENDIENDO) {
        if (Motor* m = bicho->GetMotor()) m->TerminaTenderCable();
        RecuperaTrampa();
        Termina();
    } else {
        Termina();
    }
}

bool AUTenderTrampaCable::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == MENSAJE_TRAMPA_RECOGIDA) {
        Termina();
        return true;
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

void AUTenderTrampaCable::PasoTendiendo()
{
    Motor* motor = bicho->GetMotor();
    Bicho* trampa = objeto.Get();
    switch (motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO) {
    case MOV_EN_CURSO: {
        if (trampa == nullptr) break;
        const Vector3D& c = bicho->GetPosicion();
        TramoCableTrampa tramo{
            puntoInicial.x,     puntoInicial.y,      puntoInicial.z + ALTURA_CABLE, puntoInicial.poligono, c.x, c.y,
            c.z + ALTURA_CABLE, bicho->GetPoligono()};
        trampa->RecibeEvento(EVENTO_TRAMPA_TENDIENDO, &tramo);
        break;
    }
    case MOV_TERMINADO: {
        motor->TerminaTenderCable();
        PosMundo fin = puntoFinal;
        if (trampa != nullptr) trampa->RecibeEvento(EVENTO_TRAMPA_TENDIDA, &fin);
        Termina();
        break;
    }
    case MOV_BLOQUEADO:
        if (motor != nullptr) motor->TerminaTenderCable();
        RecuperaTrampa();
        Termina();
        break;
    default: break;
    }
}

void AUTenderTrampaCable::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case TENDER_A_PRIMER_PUNTO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            if (segundoPendiente != 0)
                EmpiezaCable(false);
            else
                estado = TENDER_ESPERANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    }
    case TENDER_TENDIENDO: PasoTendiendo(); break;
    case TENDER_FRENANDO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AUTenderTrampaCable::Finaliza(int32_t)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    if (bicho != nullptr) bicho->SetMotorEvitaBichos(1);
    LimpiaCampos();
}

int32_t AUTenderTrampaCable::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (portados != nullptr && portados->TieneTipo(TIPO_COMPOR_TRAMPA_CABLE))
        parametros->PonCapacidad(CAPACIDAD_TRAMPA_CABLE);
    if (primerPunto != 0) {
        parametros->PonCapacidad(CAPACIDAD_PRIMER_PUNTO);
        parametros->puntoTrampaCable = Vector3D{puntoInicial.x, puntoInicial.y, puntoInicial.z};
    }
    if (estado == TENDER_TENDIENDO) parametros->PonCapacidad(CAPACIDAD_TENDIENDO);
    return r;
}

int32_t AUTenderTrampaCable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LimpiaCampos();
        objeto.Desenlaza();
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D inicial{puntoInicial.x, puntoInicial.y, puntoInicial.z};
    PoligonoMapa* poligonoInicial = puntoInicial.poligono;
    Vector3D final_{puntoFinal.x, puntoFinal.y, puntoFinal.z};
    PoligonoMapa* poligonoFinal = puntoFinal.poligono;
    Bicho* item = objeto.Get();
    // The state and both flags as six bytes.
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &primerPunto, flujo) != 0 ||
        GrabaCargaValor(direccion, &segundoPendiente, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &inicial, &poligonoInicial, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &final_, &poligonoFinal, flujo) != 0 ||
        GrabaCargaBicho(direccion, &item, flujo) != 0 ||
        (direccion == CARGA && (estado < TENDER_QUIETO || estado > TENDER_FRENANDO))) {
        LimpiaCampos();
        objeto.Desenlaza();
        Aborta();
        return 1;
    }
    if (direccion == GRABA) return 0;
    puntoInicial = PosMundo{inicial.x, inicial.y, inicial.z, poligonoInicial};
    puntoFinal = PosMundo{final_.x, final_.y, final_.z, poligonoFinal};
    objeto.Enlaza(item);
    return 0;
}
