#include "Juego/Personajes/AUAsociarBombaATrampa.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/MomentoAnimacion.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t PALABRA_PILA_GRANADAS = 0;
constexpr int32_t PALABRA_PILA_MINAS = 2;
constexpr int32_t PALABRA_BOTON = 1;
// The placed bit of a bomb's flags, the first word of its published record.
constexpr int32_t PALABRA_BANDERAS = 0;
constexpr uint32_t BOMBA_COLOCADA = 0x8;

DatosTrampaCable* Datos(Bicho* trampa)
{
    return trampa != nullptr && trampa->GetTipoCompor() == TIPO_COMPOR_TRAMPA_CABLE
               ? static_cast<DatosTrampaCable*>(trampa->GetDatosTipo())
               : nullptr;
}

}  // namespace

AUAsociarBombaATrampa::~AUAsociarBombaATrampa()
{
    if (IsConfigurada()) Aborta();
    explosivo.Desenlaza();
    trampa.Desenlaza();
}

Bicho* AUAsociarBombaATrampa::GetExplosivo() const { return explosivo.Get(); }

Bicho* AUAsociarBombaATrampa::GetTrampa() const { return trampa.Get(); }

void AUAsociarBombaATrampa::LimpiaCampos()
{
    estado = CARGAR_QUIETO;
    explosivo.Desenlaza();
    trampa.Desenlaza();
    cargada = 0;
}

void AUAsociarBombaATrampa::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUAsociarBombaATrampa::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUAsociarBombaATrampa::IsParValido(Bicho* e, Bicho* t) const
{
    if (bicho == nullptr || e == nullptr) return false;
    const DatosTrampaCable* d = Datos(t);
    if (d == nullptr || d->explosivo != nullptr || (d->cargador != nullptr && d->cargador != bicho)) return false;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    return portados != nullptr && portados->TieneTipo(e->GetTipoCompor());
}

int32_t AUAsociarBombaATrampa::AnimacionSoltar() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico == nullptr || logico->GetEstado() == EL_NORMAL ? ANIM_SOLTAR : ANIM_SOLTAR_EN_TIERRA;
}

bool AUAsociarBombaATrampa::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    if (orden->tipo == V_DEJA_DE_IR) {
        if (estado == CARGAR_ANDANDO) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = CARGAR_FRENANDO;
        } else {
            Termina();
        }
        return true;
    }
    if (orden->tipo != V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE) return false;
    Empieza(*orden);
    return true;
}

void AUAsociarBombaATrampa::Empieza(const Orden& orden)
{
    const ParametrosTrampa* p = orden.Get<ParametrosTrampa>();
    if (p == nullptr || !IsParValido(p->objeto, p->objetivo)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    explosivo.Enlaza(p->objeto);
    trampa.Enlaza(p->objetivo);
    compor->SetEnAccion(true);
    compor->IrAPunto(p->pos, orden.correr == 1, compor->GetEstadoLogicoMarcha());
    estado = CARGAR_ANDANDO;
    SeleccionaObjetoDeTipo(bicho, p->objeto->GetTipoCompor(), true);
    p->objetivo->RecibeEvento(EVENTO_TRAMPA_CARGANDO, bicho);
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

bool AUAsociarBombaATrampa::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == MENSAJE_TRAMPA_RECHAZA_CARGADOR) Termina();
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

void AUAsociarBombaATrampa::Suelta(Bicho* item)
{
    const Vector3D& c = bicho->GetPosicion();
    Bicho* portador = item->GetPortador() != nullptr ? item->GetPortador() : bicho;
    portador->SacaObjetoDeGrupo(item, c.x, c.y, c.z, bicho->GetPoligono(), bicho->GetEscenario());
}

void AUAsociarBombaATrampa::Cargar()
{
    Bicho* e = explosivo.Get();
    Bicho* t = trampa.Get();
    if (e == nullptr || e->GetPortador() != bicho) return;
    const int32_t tipo = e->GetTipoCompor();
    // One item off a carried stack: a new one is made and handed to the character, and that one
    // goes on the trap.
    auto separa = [&](Bicho* nuevo, int32_t palabra) {
        SetPalabraObjeto(e, palabra, GetPalabraObjeto(e, palabra) - 1);
        if (nuevo == nullptr) return false;
        SeleccionaObjetoDeTipo(bicho, tipo, false);
        explosivo.Enlaza(nuevo);
        bicho->CogeObjeto(nuevo, 0, -1, -1);
        e = nuevo;
        return true;
    };
    switch (tipo) {
    case TIPO_BOMBA_TIEMPO:
    case TIPO_BOMBA_REMOTA:
        Suelta(e);
        if (t != nullptr) t->RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, e);
        if (tipo == TIPO_BOMBA_REMOTA && e->GetDatosTipo() != nullptr && bicho->GetParametrosPersonaje() != nullptr) {
            SetPalabraObjeto(e, PALABRA_BOTON, bicho->GetParametrosPersonaje()->numBombasColocadas + 1);
            SetPalabraObjeto(e, PALABRA_BANDERAS,
                             int32_t(uint32_t(GetPalabraObjeto(e, PALABRA_BANDERAS)) | BOMBA_COLOCADA));
        }
        break;
    case TIPO_GRANADA:
        if (GetPalabraObjeto(e, PALABRA_PILA_GRANADAS) > 1 && !separa(CreaGranadaMacro(1), PALABRA_PILA_GRANADAS))
            return;
        Suelta(e);
        if (t != nullptr) t->RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, e);
        break;
    case TIPO_MINA:
    case TIPO_MINA_CONTRACARRO: {
        if (GetPalabraObjeto(e, PALABRA_PILA_MINAS) > 1) {
            const Vector3D& c = bicho->GetPosicion();
            Bicho* nueva =
                CreaMinaMacroEnPosicion(c.x, c.y, c.z, bicho->GetPoligono(), tipo == TIPO_MINA_CONTRACARRO ? 1 : 0);
            if (!separa(nueva, PALABRA_PILA_MINAS)) return;
        }
        Suelta(e);
        e->RecibeEvento(EVENTO_ARMA_MINA, nullptr);
        if (t != nullptr) t->RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, e);
        break;
    }
    default: break;
    }
    NotificaMundo(bicho, VOZ_HECHO);
    cargada = 1;
}

void AUAsociarBombaATrampa::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if (estado >= CARGAR_ANDANDO && estado <= CARGAR_CARGANDO && cargada == 0 &&
        !IsParValido(explosivo.Get(), trampa.Get())) {
        Termina();
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case CARGAR_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            compor->EncararPunto(trampa.Get()->GetPosicion());
            estado = CARGAR_GIRANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case CARGAR_GIRANDO:
        if (movimiento == GM_EN_CURSO) break;
        bicho->SetMotorEvitaBichos(0);
        compor->PonAnimacion(AnimacionSoltar());
        estado = CARGAR_CARGANDO;
        break;
    case CARGAR_CARGANDO: {
        if (cargada == 0 && IsMomentoAnimacion(compor, AnimacionSoltar())) Cargar();
        const int32_t a = compor->GetEstadoAnimacion();
        if (a == REPRODUCTOR_TERMINADO || a == REPRODUCTOR_PARADO) Termina();
        break;
    }
    case CARGAR_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
}

void AUAsociarBombaATrampa::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (Bicho* t = trampa.Get()) {
            t->RecibeEvento(EVENTO_TRAMPA_NO_CARGANDO, bicho);
            if (estado == CARGAR_CARGANDO && cargada == 0) {
                // A drop cut short still attaches the explosive.
                Cargar();
                compor->AplicaAnimacion(AnimacionSoltar());
            }
        }
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUAsociarBombaATrampa::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaRefBicho(direccion, &explosivo, flujo) != 0 ||
        GrabaCargaRefBicho(direccion, &trampa, flujo) != 0 || GrabaCargaValor(direccion, &cargada, flujo) != 0 ||
        (direccion == CARGA && (estado < CARGAR_QUIETO || estado > CARGAR_FRENANDO))) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    return 0;
}
