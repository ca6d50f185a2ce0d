// The orders a player character carries out without a user action: the raw firing orders (the
// firing action of the weapon in hand takes them), the backpack window's orders (passing, placing,
// dropping and splitting items, making magazines), healing and eating from the inventory, and the
// marks that say that a character's inventory is being examined.
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/Dificultad.h"

namespace {

// The events of healing and of items changing hands.
constexpr int32_t EVENTO_DOSIS_USADA = 110;
constexpr int32_t EVENTO_EMPIEZA_CURA = 111;
constexpr int32_t EVENTO_TERMINA_CURA = 112;
constexpr int32_t EVENTO_OBJETO_DEVUELTO = 150;  // to the giver, when this character received it
constexpr int32_t EVENTO_OBJETO_RECIBIDO = 151;
constexpr int32_t EVENTO_OBJETO_COLOCADO = 152;
constexpr int32_t EVENTO_OBJETO_USADO = 188;
// Capture flag 0x1: healing gives full life at once.
constexpr uint32_t CAPTURA_CURA_COMPLETA = 0x1;

// The firing actions by id, and the one of each weapon in hand.
constexpr int32_t ID_DISPARAR_ARMA = 3;
constexpr int32_t ID_LANZALLAMAS = 41;
constexpr int32_t ID_DISPARAR_RIFLE = 42;
constexpr int32_t ID_BAZOOKA = 43;
constexpr int32_t ID_DISPARAR_ARPON = 66;
constexpr int32_t ID_DISPARAR_METRALLETA = 70;
constexpr int32_t ID_DISPARAR_RIFLE_CORTO = 73;
constexpr int32_t ID_EXAMINAR = 22;
constexpr int32_t ID_PEGARSE_A_BICHO = 62;
constexpr int32_t ARMA_RIFLE = 2;

bool IsAccionDeDisparo(int32_t id)
{
    switch (id) {
    case ID_DISPARAR_ARMA:
    case ID_LANZALLAMAS:
    case ID_DISPARAR_RIFLE:
    case ID_BAZOOKA:
    case ID_DISPARAR_ARPON:
    case ID_DISPARAR_METRALLETA:
    case ID_DISPARAR_RIFLE_CORTO: return true;
    default: return false;
    }
}

int32_t AccionDeArma(int32_t arma)
{
    switch (arma) {
    case CODIGO_ARMA_PISTOLA: return ID_DISPARAR_ARMA;
    case ARMA_RIFLE: return ID_DISPARAR_RIFLE;
    case CODIGO_ARMA_RIFLE_CORTO: return ID_DISPARAR_RIFLE_CORTO;
    case CODIGO_ARMA_METRALLETA: return ID_DISPARAR_METRALLETA;
    case CODIGO_ARMA_ARPON: return ID_DISPARAR_ARPON;
    case CODIGO_ARMA_BAZOOKA: return ID_BAZOOKA;
    default: return 0;
    }
}

// The documents of a folder: its data bit, the item macro and the text shown for it.
struct DocumentoCarpeta {
    int32_t bit;
    const char* macro;
    uint32_t texto;
};
constexpr DocumentoCarpeta DOCUMENTOS_CARPETA[] = {
    {0x1, "DOCSCOLDITZ_CODEBOOK", CodigoCuatro("DOCO")},
    {0x4, "DOCSCOLDITZ_MAP", CodigoCuatro("DOMA")},
    {0x2, "DOCSCOLDITZ_REF", CodigoCuatro("DORE")},
};

// The approach kinds of the free spot where a dropped item lands.
constexpr int32_t APROXIMACION_SOLTAR = 4;
constexpr int32_t APROXIMACION_SOLTAR_BUCEANDO = 0;
constexpr int32_t APROXIMACION_SOLTAR_AGUA = 5;
constexpr int32_t TIPO_OBJETO_FLOTANTE = 23;
constexpr int32_t DATO_FLOTANTE = 0x20;

// An item used up: out of its carrier, hidden, and out of the world.
void Consume(Bicho* objeto)
{
    if (objeto == nullptr) return;
    if (Bicho* portador = objeto->GetPortador()) portador->SueltaYOculta(objeto);
    BorraBichoMundo(objeto);
}

// A merged-away item: out of its carrier and out of the world.
void Descarta(Bicho* portador, Bicho* objeto)
{
    if (portador != nullptr) portador->QuitaObjeto(objeto);
    BorraBichoMundo(objeto);
}

CeldaMochila* CeldaDe(Bicho* objeto)
{
    Bicho* portador = objeto != nullptr ? objeto->GetPortador() : nullptr;
    Mochila* mochila = portador != nullptr ? portador->GetMochila() : nullptr;
    return mochila != nullptr ? mochila->BuscaCelda(objeto) : nullptr;
}

bool IsExaminado(const Bicho* b) { return b != nullptr && b->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO); }

}  // namespace

void ComporUsuario::Cura(Bicho* bicho, bool fuerte)
{
    if (bicho == nullptr) return;
    const int32_t maxima = bicho->GetVidaMaxima();
    int32_t divisor = 0;
    switch (GetDificultadDatos()) {
    case 0:
        if (fuerte) {
            bicho->SetVida(maxima);
            return;
        }
        divisor = 2;
        break;
    case 1: divisor = fuerte ? 2 : 4; break;
    default: divisor = fuerte ? 4 : 8; break;
    }
    const int32_t vida = bicho->GetVida() + maxima / divisor;
    bicho->SetVida(vida < maxima ? vida : maxima);
}

void ComporUsuario::Come(Bicho* comida)
{
    if (comida == nullptr || dueno == nullptr) return;
    Cura(dueno, false);
    const int32_t quedan = GetPalabraObjeto(comida, 0) - 1;
    SetPalabraObjeto(comida, 0, quedan);
    if (quedan <= 0) Consume(comida);
}

void ComporUsuario::AvisaObjetoUsado(Bicho* objeto)
{
    if (objeto == nullptr) return;
    switch (objeto->GetTipoCompor()) {
    case 6:
    case 7:
    case OBJ_GRANADA:
    case OBJ_MINA:
    case OBJ_MINA_CONTRACARRO: objeto->RecibeEvento(EVENTO_OBJETO_USADO, dueno); break;
    default: break;
    }
}

void ComporUsuario::PasaObjeto(Bicho* objeto, Bicho* receptor, Bicho* dador, int32_t columna, int32_t fila,
                               uint8_t /*dato*/)
{
    if (objeto == nullptr || receptor == nullptr || dador == nullptr || dueno == nullptr) return;
    if (Intendencia* intendencia = GetIntendenciaEnCurso()) {
        intendencia->NotificaObjetoMetido(objeto, receptor);
        intendencia->NotificaObjetoSacado(objeto, dador);
    }
    bool fusionado = false;
    bool movido = false;
    Bicho* pila = IsObjetoContable(objeto) ? receptor->BuscaPilaParaObjeto(objeto) : nullptr;
    const bool fusionable = pila != nullptr && PuedenFusionarseObjetos(objeto, pila);
    if (pila != nullptr) objeto->MarcaEntradaEnPortador(false);
    if (fusionable) {
        Bicho* sobrante = receptor->FusionaObjeto(objeto);
        fusionado = true;
        if (sobrante == objeto) {
            Descarta(dador, objeto);
            objeto = nullptr;
        } else if (sobrante == pila) {
            // The stack went into the passed item, which takes the stack's cell.
            if (CeldaMochila* celda = receptor->GetMochila() ? receptor->GetMochila()->BuscaCelda(pila) : nullptr) {
                columna = celda->columna;
                fila = celda->fila;
            }
            Descarta(receptor, pila);
        }
    }
    if (objeto != nullptr) {
        if (EsMiembroComando(receptor)) {
            if (auto* otro = dynamic_cast<ComporUsuario*>(receptor->GetCompor())) otro->AvisaObjetoUsado(objeto);
        }
        movido = dador->PasaObjetoACelda(objeto, receptor, columna, fila, 0) == 0;
        if (movido && EsMiembroComando(receptor)) {
            if (auto* otro = dynamic_cast<ComporUsuario*>(receptor->GetCompor())) otro->AnadeObjetoVigilado(objeto);
        }
    }
    if (!fusionado && !movido) return;
    if (receptor == dueno)
        dador->RecibeEvento(EVENTO_OBJETO_DEVUELTO, objeto);
    else
        receptor->RecibeEvento(EVENTO_OBJETO_RECIBIDO, objeto);
}

void ComporUsuario::SueltaObjeto(Bicho* objeto)
{
    if (objeto == nullptr || dueno == nullptr) return;
    if (objeto->GetTipoCompor() == OBJ_DOCUMENTOS) {
        const int32_t bits = GetPalabraObjeto(objeto, 0);
        for (const DocumentoCarpeta& d : DOCUMENTOS_CARPETA) {
            if ((bits & d.bit) == 0) continue;
            Bicho* documento = CreaDocumentoMacro(d.macro);
            if (documento == nullptr) continue;
            Vector3D punto;
            PoligonoMapa* suelo = nullptr;
            if (BuscaPuntoAproximacionBicho(dueno, documento, &punto, &suelo, APROXIMACION_SOLTAR, nullptr, true, 0)) {
                documento->SetTextoAyuda(d.texto);
                documento->SetPosicionEnEscena(dueno->GetEscenario(), punto, suelo);
            }
        }
        Descarta(objeto->GetPortador(), objeto);
        return;
    }
    int32_t tipo = APROXIMACION_SOLTAR;
    if (objeto->GetTipoCompor() == TIPO_OBJETO_FLOTANTE && (GetPalabraObjeto(objeto, 0) & DATO_FLOTANTE) != 0)
        tipo = APROXIMACION_SOLTAR_AGUA;
    else if (dueno->GetEstadoFisico() == FST_BUCEANDO)
        tipo = APROXIMACION_SOLTAR_BUCEANDO;
    Vector3D punto;
    PoligonoMapa* suelo = nullptr;
    if (!BuscaPuntoAproximacionBicho(dueno, objeto, &punto, &suelo, tipo, nullptr, true, 0)) return;
    objeto->MarcaEntradaEnPortador(false);
    Bicho* portador = objeto->GetPortador();
    if (portador == nullptr) return;
    if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->NotificaObjetoSacado(objeto, portador);
    portador->SacaObjetoDeGrupo(objeto, punto.x, punto.y, punto.z, suelo, dueno->GetEscenario());
    objeto->ActualizaZonaSeleccion();
}

Bicho* ComporUsuario::DuplicaObjeto(CeldaMochila* celda)
{
    Bicho* fuente = celda != nullptr ? celda->objeto : nullptr;
    Bicho* portador = fuente != nullptr ? fuente->GetPortador() : nullptr;
    if (portador == nullptr) return nullptr;
    const int32_t tipo = fuente->GetTipoCompor();
    Bicho* nuevo = nullptr;
    if (IsArmaConMunicion(tipo)) {
        if (GetPalabraObjeto(fuente, 0) >= 2) nuevo = SeparaArma(fuente);
    } else {
        switch (tipo) {
        case OBJ_CARGADOR: nuevo = SeparaCargador(fuente); break;
        case OBJ_TABACO: nuevo = SeparaTabaco(fuente); break;
        case OBJ_BOTIQUIN: nuevo = SeparaBotiquin(fuente); break;
        case OBJ_GRANADA: nuevo = SeparaGranada(fuente); break;
        case OBJ_MOLOTOV: nuevo = SeparaMolotov(fuente); break;
        case OBJ_AMPOLLA: nuevo = SeparaAmpolla(fuente); break;
        case OBJ_LATA_COMIDA: nuevo = SeparaLataComida(fuente); break;
        case OBJ_BOMBA_HUMO: nuevo = SeparaBombaHumo(fuente); break;
        case OBJ_BOMBA_GAS: nuevo = SeparaBombaGas(fuente); break;
        case OBJ_ESCALA_SABANA: nuevo = SeparaEscalaSabana(fuente); break;
        case OBJ_MINA:
        case OBJ_MINA_CONTRACARRO:
            if (GetPalabraObjeto(fuente, 2) >= 2) nuevo = SeparaMina(fuente);
            break;
        case OBJ_TRAJE:
            nuevo = SeparaUniforme(fuente);
            if (nuevo != nullptr) portador->CogeObjeto(nuevo, 0, celda->columna, celda->fila);
            return nuevo;
        default: break;
        }
    }
    if (nuevo != nullptr) portador->CogeObjeto(nuevo, 0, -1, 0);
    return nuevo;
}

Bicho* ComporUsuario::CreaCargador(CeldaMochila* celda)
{
    Bicho* fuente = celda != nullptr ? celda->objeto : nullptr;
    Bicho* portador = fuente != nullptr ? fuente->GetPortador() : nullptr;
    if (portador == nullptr) return nullptr;
    Bicho* nuevo = nullptr;
    if (IsArmaConMunicion(fuente->GetTipoCompor())) {
        const int32_t municion = GetPalabraObjeto(fuente, 1);
        if (municion >= 2 && municion != MUNICION_INFINITA) nuevo = SeparaCargadorDeArma(fuente);
    } else if (fuente->GetTipoCompor() == OBJ_TRAJE) {
        nuevo = SeparaTrapoDeUniforme(fuente);
    }
    if (nuevo != nullptr) portador->CogeObjeto(nuevo, 0, -1, 0);
    return nuevo;
}

void ComporUsuario::DisparoRaw(Orden* orden)
{
    if (accionActual != nullptr) {
        if (IsAccionDeDisparo(accionActual->GetIdAccion()))
            accionActual->ProcesaOrden(orden);
        else
            ProcesaOrden(orden);
        return;
    }
    ManejadorArma* manejador = GetManejadorArma();
    if (manejador == nullptr) return;
    manejador->AplicaArmaPedida();
    // The firing action of the weapon in hand, when the character has it among its actions.
    AccionUsuario* accion = BuscaAccion(AccionDeArma(manejador->GetArmaEnMano()));
    if (accion == nullptr) return;
    ultimaAccion = accion->GetIdAccion();
    ComienzaAccion(accion, orden);
}

void ComporUsuario::DespachaOrdenPropia(Orden* orden)
{
    ServiciosPersonajes& servicios = GetServiciosPersonajes();
    const bool local = servicios.IsJugadorLocal(orden->jugador);
    auto refresca = [&] {
        if (local) servicios.RefrescaInventario(dueno);
    };
    switch (orden->tipo) {
    case V_DISPARA_A_BICHO_RAW:
    case V_DISPARA_A_POSICION_RAW: DisparoRaw(orden); return;
    case V_PASA_OBJETO:
        if (const ParametrosPasarObjeto* p = orden->Get<ParametrosPasarObjeto>())
            PasaObjeto(p->objeto, p->receptor, p->dador, p->columna, p->fila, p->dato);
        break;
    case V_COLOCA_OBJETO:
        if (const ParametrosColocarObjeto* p = orden->Get<ParametrosColocarObjeto>())
            ColocaObjeto(p->objeto, p->columna, p->fila);
        break;
    case V_SUELTA_BICHO_DESDE_INVENTARIO:
        if (const ParametrosSoltarObjeto* p = orden->Get<ParametrosSoltarObjeto>()) SueltaObjeto(p->objeto);
        break;
    case V_DUPLICA_Y_SUELTA:
    case V_CREA_CARGADOR_Y_SUELTA:
        if (const ParametrosSoltarObjeto* p = orden->Get<ParametrosSoltarObjeto>()) {
            CeldaMochila* celda = CeldaDe(p->objeto);
            Bicho* nuevo = orden->tipo == V_DUPLICA_Y_SUELTA ? DuplicaObjeto(celda) : CreaCargador(celda);
            SueltaObjeto(nuevo != nullptr ? nuevo : p->objeto);
        }
        break;
    case V_DUPLICA_EL_OBJETO:
        if (const ParametrosCasillaMochila* p = orden->Get<ParametrosCasillaMochila>()) DuplicaObjeto(p->celda);
        break;
    case V_CREA_CARGADOR:
        if (const ParametrosCasillaMochila* p = orden->Get<ParametrosCasillaMochila>()) CreaCargador(p->celda);
        break;
    case V_DUPLICA_Y_PASA:
    case V_CREA_CARGADOR_Y_PASA:
        if (const ParametrosPasarObjeto* p = orden->Get<ParametrosPasarObjeto>()) {
            CeldaMochila* celda = CeldaDe(p->objeto);
            Bicho* nuevo = orden->tipo == V_DUPLICA_Y_PASA ? DuplicaObjeto(celda) : CreaCargador(celda);
            if (nuevo != nullptr) PasaObjeto(nuevo, p->receptor, p->dador, p->columna, p->fila, p->dato);
        }
        break;
    case V_ROTA_UNIFORME:
        if (const ParametrosBicho* p = orden->Get<ParametrosBicho>()) RotaUniforme(p->bicho);
        break;
    case V_DEJA_DE_EXAMINAR: DejaDeExaminar(orden); break;
    case V_CURATE_DESDE_INVENTARIO:
        if (const ParametrosBicho* p = orden->Get<ParametrosBicho>()) CuraConObjeto(p->bicho);
        break;
    case V_COME_DESDE_INVENTARIO:
        if (const ParametrosBicho* p = orden->Get<ParametrosBicho>()) {
            dueno->RecibeEvento(EVENTO_EMPIEZA_CURA, nullptr);
            Come(p->bicho);
            dueno->RecibeEvento(EVENTO_TERMINA_CURA, nullptr);
        }
        break;
    case V_COME_LATA:
        if (Bicho* lata = dueno->BuscaObjetoDeTipo(OBJ_LATA_COMIDA)) {
            dueno->RecibeEvento(EVENTO_EMPIEZA_CURA, nullptr);
            Come(lata);
            dueno->RecibeEvento(EVENTO_TERMINA_CURA, nullptr);
        }
        break;
    case V_ABRE_INVENTARIO: AbreInventario(orden); break;
    case V_MARCA_BICHO_COMO_ESTAN_EXAMINANDOLO:
        if (const ParametrosBicho* p = orden->Get<ParametrosBicho>(); p != nullptr && p->bicho != nullptr)
            p->bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
        break;
    case V_DESMARCA_BICHO_COMO_ESTAN_EXAMINANDOLO:
        if (const ParametrosBicho* p = orden->Get<ParametrosBicho>(); p != nullptr && p->bicho != nullptr)
            p->bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
        break;
    default: return;
    }
    refresca();
}

void ComporUsuario::ColocaObjeto(Bicho* objeto, int32_t columna, int32_t fila)
{
    if (objeto == nullptr) return;
    if (IsObjetoContable(objeto)) {
        Bicho* pila = dueno->BuscaPilaParaObjeto(objeto);
        if (pila != nullptr && PuedenFusionarseObjetos(objeto, pila)) {
            Bicho* sobrante = dueno->FusionaObjeto(objeto);
            if (sobrante != nullptr) Descarta(sobrante->GetPortador(), sobrante);
            if (sobrante == objeto) return;
        }
    }
    if (objeto->GetPortador() == dueno) dueno->MueveEnMochila(objeto, columna, fila, 0);
    dueno->RecibeEvento(EVENTO_OBJETO_COLOCADO, objeto);
}

void ComporUsuario::CuraConObjeto(Bicho* objeto)
{
    dueno->RecibeEvento(EVENTO_EMPIEZA_CURA, nullptr);
    if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_CURA_COMPLETA))
        dueno->SetVida(dueno->GetVidaMaxima());
    else
        Cura(dueno, true);
    if (objeto != nullptr) {
        objeto->RecibeEvento(EVENTO_DOSIS_USADA, dueno);
        if (GetPalabraObjeto(objeto, 0) <= 0) Consume(objeto);
    }
    dueno->RecibeEvento(EVENTO_TERMINA_CURA, nullptr);
}

void ComporUsuario::DejaDeExaminar(Orden* orden)
{
    const bool especial = GetIdentidadBicho(dueno) == ALIADO_BRUNDO || GetIdentidadBicho(dueno) == ALIADO_TARBEK;
    if (!especial && accionActual != nullptr &&
        (accionActual->GetIdAccion() == ID_EXAMINAR || accionActual->GetIdAccion() == ID_PEGARSE_A_BICHO)) {
        ProcesaOrden(orden);
        return;
    }
    dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    ServiciosPersonajes& servicios = GetServiciosPersonajes();
    if (servicios.IsJuegoConDuenos()) DesmarcaSeleccionPersonaje(orden->jugador);
}

void ComporUsuario::AbreInventario(Orden* orden)
{
    const ParametrosBicho* p = orden->Get<ParametrosBicho>();
    Bicho* objetivo = p != nullptr ? p->bicho : nullptr;
    ServiciosPersonajes& servicios = GetServiciosPersonajes();
    if (servicios.IsJuegoConDuenos() && objetivo != nullptr && accionActual != nullptr &&
        (accionActual->GetIdAccion() == ID_EXAMINAR || accionActual->GetIdAccion() == ID_PEGARSE_A_BICHO)) {
        ProcesaOrden(orden);
        return;
    }
    if (IsExaminado(dueno)) return;
    // Another player's squad member opens only through the examining action, on its owner's Yes.
    if (servicios.IsJuegoConDuenos() && objetivo != nullptr && EsMiembroComando(objetivo) &&
        GetJugadorDePersonaje(objetivo) != GetJugadorDePersonaje(dueno))
        return;
    MarcaSeleccionPersonaje(orden->jugador);
    dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    if (objetivo != nullptr && EsMiembroComando(objetivo)) objetivo->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    if (servicios.IsJugadorLocal(orden->jugador)) servicios.AbreVentanaInventario(dueno, objetivo);
}
