#include "Juego/Personajes/AUManejarExplosivos.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUManejarSenuelo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/MomentoAnimacion.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_MANEJO = 2;
constexpr float HUECO_COLOCACION = 0.1f;
constexpr int32_t GRADOS_ENCARADO = 2;
constexpr int32_t NUM_BOTONES = 5;

// Capabilities of the status record: time bombs, remote bombs, mines, anti-tank mines; the
// decoy's switches that shift the bombs' numbering.
constexpr int32_t CAPACIDAD_BOMBA_TIEMPO = 1;
constexpr int32_t CAPACIDAD_BOMBA_REMOTA = 2;
constexpr int32_t CAPACIDAD_MINA = 28;
constexpr int32_t CAPACIDAD_MINA_CONTRACARRO = 29;
constexpr int32_t CAPACIDAD_SENUELO = 51;
constexpr int32_t CAPACIDAD_SENUELO_ACTIVO = 290;
constexpr int32_t CAPACIDAD_SENUELO_FORZADO = 291;

// A bomb's flags: the first word of its published record (0 when it publishes none).
uint32_t Banderas(const Bicho* b)
{
    return static_cast<uint32_t>(GetPalabraObjeto(b, AUManejarExplosivos::PALABRA_BANDERAS));
}

void Selecciona(Bicho* portador, Bicho* objeto, bool activo)
{
    if (objeto != nullptr && objeto->GetPortador() == portador) MarcaObjetoPortado(portador, objeto, activo);
}

}  // namespace

AUManejarExplosivos::~AUManejarExplosivos()
{
    if (IsConfigurada()) Aborta();
    objeto.Desenlaza();
}

Bicho* AUManejarExplosivos::GetObjeto() const { return objeto.Get(); }

void AUManejarExplosivos::LimpiaCampos()
{
    estado = EXPLOSIVOS_QUIETO;
    objeto.Desenlaza();
    colocado = 0;
    avisado = 0;
    posicionColocacion = PosMundo{};
}

void AUManejarExplosivos::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUManejarExplosivos::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUManejarExplosivos::AnimacionSoltar() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico == nullptr || logico->GetEstado() == EL_NORMAL ? ANIM_SOLTAR : ANIM_SOLTAR_EN_TIERRA;
}

bool AUManejarExplosivos::IsNumeracionDesplazada() const
{
    if (bicho == nullptr || bicho->GetParametrosPersonaje() == nullptr) return false;
    const ParametrosPersonaje& p = *bicho->GetParametrosPersonaje();
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    Bicho* activador = portados != nullptr ? portados->BuscaPorTipo(TIPO_ACTIVADOR_SENUELO, nullptr) : nullptr;
    if (activador == nullptr || !p.IsCapacidad(CAPACIDAD_SENUELO)) return false;
    if (p.IsCapacidad(CAPACIDAD_SENUELO_FORZADO)) return true;
    // Otherwise only while the activator's decoy exists: its first data byte, or the active bit.
    const Bicho* senuelo = AUManejarSenuelo::GetSenueloDe(activador);
    if (senuelo == nullptr) return false;
    const auto* datos = static_cast<const uint8_t*>(senuelo->GetDatosTipo());
    return (datos != nullptr && datos[0] != 0) || p.IsCapacidad(CAPACIDAD_SENUELO_ACTIVO);
}

bool AUManejarExplosivos::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    const int32_t tipo = orden->tipo;
    const bool propia = tipo == V_DEJA_DE_IR || (tipo >= V_PON_BOMBA_ACT_EN_POSICION && tipo <= V_DESACTIVA_EXPLOSIVO);
    if (!propia) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    switch (tipo) {
    case V_DEJA_DE_IR:
        if (estado == EXPLOSIVOS_A_MINA || estado == EXPLOSIVOS_A_SITIO) {
            Reinicia(true);
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = EXPLOSIVOS_FRENANDO;
        } else {
            Reinicia(true);
            Termina();
        }
        break;
    case V_PON_BOMBA_ACT_EN_POSICION: Coloca(*orden, TIPO_BOMBA_REMOTA); break;
    case V_PON_BOMBA_TIEMPO_EN_POSICION: Coloca(*orden, TIPO_BOMBA_TIEMPO); break;
    case V_PON_MINA_EN_POSICION: Coloca(*orden, TIPO_MINA); break;
    case V_PON_MINACONTRACARRO_EN_POSICION: Coloca(*orden, TIPO_MINA_CONTRACARRO); break;
    case V_DESACTIVA_EXPLOSIVO: Desactiva(*orden); break;
    default: Detona(tipo - V_ACTIVA_BOMBA_1 + 1); break;
    }
    return true;
}

void AUManejarExplosivos::Coloca(const Orden& orden, int32_t tipo)
{
    Reinicia(true);
    Bicho* item = bicho->BuscaObjetoDeTipo(tipo);
    if (item == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    objeto.Enlaza(item);
    Selecciona(bicho, item, true);
    compor->SetEnAccion(true);
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    PosMundo posicion = p != nullptr ? p->pos : PosMundo{};
    if (!AjustaPosicionDestino(bicho, posicion)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    PosMundo pie;
    uint32_t angulo = 0;
    BuscaPosicionColocacion(bicho, item, posicion, HUECO_COLOCACION, &pie, &angulo, &posicionColocacion);
    if (pie.poligono == nullptr || posicionColocacion.poligono == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    compor->IrAPuntoYEncarar(pie, angulo, orden.correr == 1, compor->GetEstadoLogicoMarcha());
    estado = EXPLOSIVOS_A_SITIO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUManejarExplosivos::Detona(int32_t boton)
{
    if (boton < 1 || boton > NUM_BOTONES) return;
    const int32_t desplazamiento = IsNumeracionDesplazada() ? -1 : 0;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&compor->objetosNumerados, true); !it.IsFinal(); it.Avanza()) {
        Bicho* bomba = it.Actual();
        if (bomba == nullptr || bomba->GetTipoCompor() != TIPO_BOMBA_REMOTA) continue;
        if ((Banderas(bomba) & BOMBA_EXPLOTADA) != 0) continue;
        if (GetPalabraObjeto(bomba, PALABRA_BOTON) != boton + desplazamiento) continue;
        Bicho* portador = bomba->GetPortador();
        if (portador != nullptr && portador->GetBandoDefinido() == BANDO_ALIADO) continue;
        bomba->RecibeEvento(EVENTO_ACTIVA, bicho);
    }
    it.Termina();
    NotificaMundo(bicho, VOZ_HECHO);
    Termina();
}

void AUManejarExplosivos::Desactiva(const Orden& orden)
{
    Reinicia(true);
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* mina = p != nullptr ? p->bicho : nullptr;
    if (!MinaActivada(mina)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    objeto.Enlaza(mina);
    compor->SetEnAccion(true);
    compor->IrAPuntoManejo(mina, orden.correr == 1, APROXIMACION_MANEJO);
    mina->RecibeEvento(EVENTO_DESACTIVANDO, bicho);
    estado = EXPLOSIVOS_A_MINA;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUManejarExplosivos::SoltarObjeto()
{
    Bicho* item = objeto.Get();
    if (item == nullptr || item->GetPortador() == nullptr || posicionColocacion.poligono == nullptr) return;
    const int32_t tipo = item->GetTipoCompor();
    const PosMundo& p = posicionColocacion;
    bool propio = true;
    if ((tipo == TIPO_MINA || tipo == TIPO_MINA_CONTRACARRO) && GetPalabraObjeto(item, PALABRA_PILA_MINAS) > 1) {
        // One mine of the stack: a new one is made, handed to the character and put down.
        SetPalabraObjeto(item, PALABRA_PILA_MINAS, GetPalabraObjeto(item, PALABRA_PILA_MINAS) - 1);
        Bicho* nueva = CreaMinaMacroEnPosicion(p.x, p.y, p.z, p.poligono, tipo == TIPO_MINA_CONTRACARRO ? 1 : 0);
        if (nueva == nullptr) return;
        Selecciona(bicho, item, false);
        objeto.Enlaza(nueva);
        bicho->CogeObjeto(nueva, 0, -1, -1);
        item = nueva;
        propio = false;
    }
    Bicho* portador = item->GetPortador() != nullptr ? item->GetPortador() : bicho;
    portador->SacaObjetoDeGrupo(item, p.x, p.y, p.z, p.poligono, bicho->GetEscenario());
    if (tipo == TIPO_BOMBA_TIEMPO || tipo == TIPO_MINA || tipo == TIPO_MINA_CONTRACARRO)
        item->RecibeEvento(EVENTO_ACTIVA, bicho);
    if (tipo == TIPO_BOMBA_REMOTA && propio && item->GetDatosTipo() != nullptr &&
        bicho->GetParametrosPersonaje() != nullptr) {
        SetPalabraObjeto(item, PALABRA_BOTON, bicho->GetParametrosPersonaje()->numBombasColocadas + 1);
        SetPalabraObjeto(item, PALABRA_BANDERAS, int32_t(Banderas(item) | BOMBA_COLOCADA));
    }
    colocado = 1;
}

void AUManejarExplosivos::TrasCaminoAMina()
{
    Bicho* mina = objeto.Get();
    if (!MinaActivada(mina)) {
        Termina();
    } else if (AnguloABicho(bicho, mina, GRADOS_ENCARADO)) {
        compor->PonAnimacion(ANIM_DESACTIVAR_EXPLOSIVO);
        estado = EXPLOSIVOS_DESACTIVANDO;
    } else {
        compor->EncararPunto(mina->GetPosicion());
        estado = EXPLOSIVOS_ENCARANDO_MINA;
    }
}

void AUManejarExplosivos::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case EXPLOSIVOS_A_MINA:
        if (movimiento == GM_CONSEGUIDO)
            TrasCaminoAMina();
        else if (movimiento == GM_FALLIDO)
            Termina();
        break;
    case EXPLOSIVOS_ENCARANDO_MINA:
        if (movimiento != GM_CONSEGUIDO) break;
        if (MinaActivada(objeto.Get())) {
            compor->PonAnimacion(ANIM_DESACTIVAR_EXPLOSIVO);
            estado = EXPLOSIVOS_DESACTIVANDO;
        } else {
            Termina();
        }
        break;
    case EXPLOSIVOS_A_SITIO:
        if (movimiento == GM_CONSEGUIDO) {
            if (posicionColocacion.poligono == nullptr) {
                Termina();
                break;
            }
            const PosMundo& p = posicionColocacion;
            compor->EncararPunto(Vector3D{p.x, p.y, p.z});
            estado = EXPLOSIVOS_ENCARANDO_SITIO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case EXPLOSIVOS_ENCARANDO_SITIO:
        if (movimiento == GM_EN_CURSO) break;
        bicho->SetMotorEvitaBichos(0);
        compor->PonAnimacion(AnimacionSoltar());
        estado = EXPLOSIVOS_SOLTANDO;
        break;
    case EXPLOSIVOS_SOLTANDO: {
        if (colocado == 0 && IsMomentoAnimacion(compor, AnimacionSoltar())) SoltarObjeto();
        const int32_t a = compor->GetEstadoAnimacion();
        if (a == REPRODUCTOR_TERMINADO || a == REPRODUCTOR_PARADO) Termina();
        break;
    }
    case EXPLOSIVOS_DESACTIVANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        if (Bicho* mina = objeto.Get(); MinaActivada(mina)) {
            mina->RecibeEvento(EVENTO_DESACTIVADA, bicho);
            avisado = 1;
            estado = EXPLOSIVOS_DESACTIVADA;
            NotificaMundo(bicho, VOZ_HECHO);
        }
        Termina();
        break;
    case EXPLOSIVOS_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
}

void AUManejarExplosivos::CompletaCortado()
{
    if (estado == EXPLOSIVOS_SOLTANDO && colocado == 0) {
        compor->AplicaAnimacion(AnimacionSoltar());
        SoltarObjeto();
    }
    if (estado == EXPLOSIVOS_DESACTIVANDO && avisado == 0) {
        compor->AplicaAnimacion(ANIM_DESACTIVAR_EXPLOSIVO);
        if (Bicho* mina = objeto.Get(); MinaActivada(mina)) {
            mina->RecibeEvento(EVENTO_DESACTIVADA, bicho);
            avisado = 1;
        }
    }
}

void AUManejarExplosivos::Reinicia(bool paraAnimacion)
{
    if (compor != nullptr) CompletaCortado();
    if (estado == EXPLOSIVOS_A_MINA || estado == EXPLOSIVOS_ENCARANDO_MINA || estado == EXPLOSIVOS_DESACTIVANDO ||
        estado == EXPLOSIVOS_DESACTIVADA) {
        if (Bicho* mina = objeto.Get()) mina->RecibeEvento(EVENTO_YA_NO_DESACTIVANDO, bicho);
    }
    if (paraAnimacion && compor != nullptr) compor->ParaAnimacion();
    Selecciona(bicho, objeto.Get(), false);
    LimpiaCampos();
}

void AUManejarExplosivos::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        CompletaCortado();
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    Selecciona(bicho, objeto.Get(), false);
    Reinicia(motivo != FIN_MUERTE);
}

int32_t AUManejarExplosivos::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    auto pon = [parametros](int32_t capacidad, bool si) {
        uint32_t* palabra = parametros->GetPalabraCapacidad(capacidad / 32);
        if (palabra == nullptr) return;
        const uint32_t bit = 1u << (capacidad % 32);
        *palabra = si ? (*palabra | bit) : (*palabra & ~bit);
    };
    parametros->numBombasTiempo = bicho->CuentaObjetosDeTipo(TIPO_BOMBA_TIEMPO);
    pon(CAPACIDAD_BOMBA_TIEMPO, parametros->numBombasTiempo != 0);
    parametros->numBombasRemotas = bicho->CuentaObjetosDeTipo(TIPO_BOMBA_REMOTA);
    pon(CAPACIDAD_BOMBA_REMOTA, parametros->numBombasRemotas != 0);
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (Bicho* m = portados != nullptr ? portados->BuscaPorTipo(TIPO_MINA, nullptr) : nullptr) {
        parametros->numMinas = GetPalabraObjeto(m, PALABRA_PILA_MINAS);
        pon(CAPACIDAD_MINA, parametros->numMinas != 0);
    }
    if (Bicho* m = portados != nullptr ? portados->BuscaPorTipo(TIPO_MINA_CONTRACARRO, nullptr) : nullptr) {
        parametros->numMinasContraCarro = GetPalabraObjeto(m, PALABRA_PILA_MINAS);
        pon(CAPACIDAD_MINA_CONTRACARRO, parametros->numMinasContraCarro != 0);
    }
    if (compor != nullptr) {
        int32_t colocadas = 0;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&compor->objetosNumerados, true); !it.IsFinal(); it.Avanza()) {
            const Bicho* bomba = it.Actual();
            if (bomba == nullptr || bomba->GetTipoCompor() != TIPO_BOMBA_REMOTA) continue;
            const uint32_t f = Banderas(bomba);
            if ((f & BOMBA_EXPLOTADA) == 0 && (f & BOMBA_COLOCADA) != 0 && bomba->GetPortador() == nullptr) ++colocadas;
        }
        it.Termina();
        parametros->numBombasColocadas = colocadas;
    }
    return r;
}

int32_t AUManejarExplosivos::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Bicho* item = objeto.Get();
    Vector3D punto{posicionColocacion.x, posicionColocacion.y, posicionColocacion.z};
    PoligonoMapa* poligono = posicionColocacion.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &item, flujo) != 0 ||
        GrabaCargaValor(direccion, &colocado, flujo) != 0 || GrabaCargaValor(direccion, &avisado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        (direccion == CARGA && (estado < EXPLOSIVOS_QUIETO || estado > EXPLOSIVOS_FRENANDO))) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    if (direccion == GRABA) return 0;
    objeto.Enlaza(item);
    posicionColocacion = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
