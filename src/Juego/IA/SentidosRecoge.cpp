// What the senses are given and what they gather: stimuli posted by other parts of the game, what
// the vision sees and what is heard, each classified into a stimulus kind and offered to the
// queue under the common rule.
#include "Juego/IA/Sentidos.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/IA/SentidosComun.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/MundoVista.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/Vista.h"
#include "data/Dificultad.h"
#include "data/ParGlobal.h"

namespace {

using sentidos::Distancia2;
using sentidos::EVENTO_SUELTA;
using sentidos::PALABRA_FLAGS;

// The words of a seen bicho the senses read.
constexpr PalabraEstadoBicho PALABRA_ESTADO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_ESTADO_2 = PALABRA_CRIATURA_2;
constexpr PalabraEstadoBicho PALABRA_OTROS_FLAGS = PALABRA_COMPOR_8;
// General flags: marked for the TEATRILLO filter.
constexpr uint32_t FLAGS_TEATRILLO = 0x10;
// The soldier's own marks, set on its general flags when it is bound: a sniper, and a soldier with
// grenades. A seen bicho's state word is sorted apart from them.
constexpr uint32_t FLAGS_FRANCOTIRADOR = ENTIDAD_ARMA_LARGA;
constexpr uint32_t FLAGS_GRANADERO = ENTIDAD_GRANADERO;
// Squared distances of the grenadier's far-group rule.
constexpr float DISTANCIA_GRUPO_LEJANO = 62500.0f;

// Events the senses send.
constexpr int32_t EVENTO_PREGUNTA = 81;
constexpr int32_t EVENTO_POSICION_RUIDO = 82;
constexpr int32_t EVENTO_ALIADO_VISTO = 88;
constexpr int32_t EVENTO_AVISO_ENEMIGO = 172;
constexpr int32_t EVENTO_DUDOSO = 184;
constexpr int32_t EVENTO_POSICION_GRANADA = 234;

// What a noise source answers to events 82 and 234.
struct RespuestaPosicion {
    uint8_t rellena = 0;
    PosicionObjetivo posicion;
};

// The value word of a seen bicho, which breaks ties between seen enemies of one kind. No bicho
// carries one yet, so every seen bicho is worth the same and the nearer one wins.
uint32_t ValorVisto(const Bicho*) { return 0; }

bool IsGranadero(const Bicho* bicho) { return bicho != nullptr && bicho->IsEstado(PALABRA_FLAGS, FLAGS_GRANADERO); }

void CopiaRuido(RuidoEstimulo& destino, const Ruido* ruido)
{
    destino.palabra = ruido->id;
    destino.codigo = ruido->codigo;
    destino.tipo = ruido->tipo;
    destino.radioCuadrado = ruido->radioCuadrado;
    destino.extra = ruido->duracion;
    destino.posicion.posicion = ruido->posicion;
    destino.posicion.poligono = ruido->poligono;
    destino.fuente.Enlaza(ruido->bicho);
}

}  // namespace

// ---- Posted stimuli -----------------------------------------------------------------------------

void Sentidos::RecibeEvento(int32_t codigo, void* dato)
{
    Estimulo e;
    auto* bicho = static_cast<Bicho*>(dato);
    auto* pos = static_cast<PosicionObjetivo*>(dato);
    const uint32_t marcasDueno = dueno != nullptr ? dueno->GetEstado(PALABRA_FLAGS) : 0;
    switch (codigo) {
    case 38:
        if (bicho == nullptr || bicho->GetBandoActual() != BANDO_ALIADO || !bicho->IsEstado(PALABRA_ESTADO, 0x2))
            return;
        if (GetCaraMundoSentidos().IsInvisibles() || bicho == bichoIgnorado.Get()) return;
        e.tipo = ESTIMULO_AVISO;
        e.objetivo.SetBicho(bicho);
        break;
    case 117: {
        // The datum is the object's own record: the object first, then the target it shows.
        struct Aviso {
            Bicho* objeto;
            ReferenciaObjetivo* objetivo;
        };
        const auto* aviso = static_cast<const Aviso*>(dato);
        if (aviso == nullptr) return;
        e.tipo = ESTIMULO_SUELTA_OBJETO;
        if (aviso->objetivo != nullptr) e.objetivo.Asigna(*aviso->objetivo);
        e.SetObjeto(aviso->objeto);
        break;
    }
    case 207:
        if (!(marcasDueno & FLAGS_FRANCOTIRADOR) || pos == nullptr) return;
        e.tipo = 12;
        e.posicion = *pos;
        break;
    case 208:
    case 209:
        if (!(marcasDueno & FLAGS_GRANADERO) || pos == nullptr) return;
        e.tipo = codigo == 208 ? 13 : 14;
        e.posicion = *pos;
        break;
    case 210:
        if (!(marcasDueno & FLAGS_GRANADERO) || pos == nullptr) return;
        e.tipo = 15;
        e.posiciones[0] = pos[0];
        e.posiciones[1] = pos[1];
        break;
    case 239:
    case 248:
    case 249:
        e.tipo = codigo == 239 ? 42 : codigo == 248 ? 49 : 50;
        e.objetivo.SetBicho(bicho);
        e.SetObjeto(bicho);
        break;
    case 250:
        e.tipo = 2;
        e.SetOtro(bicho);
        break;
    case 253:
        if (dueno == nullptr) return;
        e.tipo = 51;
        e.posicion = {dueno->GetPosicion(), dueno->GetPoligono()};
        break;
    default: return;
    }
    e.clase = GetTipoEstimulo(e.tipo).clase;
    recibidos.Anade(e);
}

void Sentidos::RecibeObjetivo(const ReferenciaObjetivo& referencia)
{
    if (referencia.IsVacia()) return;
    Bicho* bicho = referencia.GetBicho();
    if (bicho == nullptr) return;
    if (bicho->GetTipoCompor() != 28 && !bicho->IsEstado(PALABRA_ESTADO, 0x2 | 0x100)) return;
    Estimulo e;
    const bool entidad = referencia.GetDummy() == nullptr;
    e.tipo = entidad ? ESTIMULO_ENEMIGO : ESTIMULO_PUNTO;
    e.clase = entidad ? CLASE_ENTIDAD : CLASE_PUNTO;
    e.objetivo.Asigna(referencia);
    recibidos.Anade(e);
}

void Sentidos::RecogeRecibidos()
{
    ListaEnArray<Estimulo>& lista = recibidos.GetLista();
    if (!lista.IsCreada()) return;
    for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Estimulo>::FIN; n = lista.GetSiguiente(n)) {
        const Estimulo& r = lista.Get(n);
        const bool toma = PasaFiltro(r.tipo) && r.tipo != estimulo.tipo &&
                          PrioridadEstimulo(r.tipo) >= PrioridadEstimulo(estimulo.tipo);
        if (toma) {
            Reemplaza(r.tipo);
            estimulo = r;
        } else if (r.tipo == ESTIMULO_SUELTA_OBJETO) {
            if (Bicho* objeto = r.GetObjeto()) objeto->RecibeEvento(EVENTO_SUELTA, nullptr);
        }
    }
    lista.Vacia();
}

// ---- Vision -------------------------------------------------------------------------------------

bool Sentidos::IsTeatrilloFiltrado(const Bicho* bicho) const
{
    if (bicho == nullptr || !bicho->IsEstado(PALABRA_FLAGS, FLAGS_TEATRILLO) || sinFiltroTeatrillo) return false;
    return g_ParGlobal != nullptr && g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato("TEATRILLO"), 0) != 0;
}

void Sentidos::RecogeVista()
{
    Vista* vista = dueno->GetVista();
    if (vista == nullptr) return;
    const ListaVistos& bichos = vista->GetBichosVistos();
    for (int32_t i = 0; i < bichos.GetCuenta(); ++i) {
        Bicho* visto = bichos[i].bicho.Get();
        if (visto != nullptr && visto != bichoIgnorado.Get())
            ClasificaBichoVisto(visto, &bichos[i], bichos[i].cerca != 0);
    }
    const ListaVistos& puntos = vista->GetDummiesVistos();
    for (int32_t i = 0; i < puntos.GetCuenta(); ++i) {
        Dummy* punto = puntos[i].dummy.Get();
        if (punto != nullptr) ClasificaPuntoVisto(punto, puntos[i].cerca != 0);
    }
    // The shared vision's sightings join here once the world keeps shared vision groups.
}

void Sentidos::OfreceBichoSimple(Bicho* visto, int32_t tipo, Desempate desempate)
{
    if (!PasaFiltro(tipo)) return;
    const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
    if (!Gana(tipo, desempate, DistanciaA(pos), 0)) return;
    Reemplaza(tipo);
    estimulo.objetivo.SetBicho(visto);
}

void Sentidos::OfreceEnemigo(Bicho* visto, const EntradaVisto* entrada, bool aliado)
{
    if (!aliado && visto->IsEstado(PALABRA_ESTADO, 0x2000000)) visto->RecibeEvento(EVENTO_AVISO_ENEMIGO, dueno);
    if (!aliado && !PasaFiltro(ESTIMULO_ENEMIGO)) return;
    // The enemy the delay counts for, caught in an action, alerts at once.
    if (!aliado && IsEnAccionRetrasado(visto)) alerta = 1;
    if (visto->GetPoligono() == nullptr) return;
    const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
    const uint32_t valor = ValorVisto(visto);
    if (!Gana(ESTIMULO_ENEMIGO, DESEMPATE_VALOR, DistanciaA(pos), valor)) return;
    Reemplaza(ESTIMULO_ENEMIGO);
    estimulo.objetivo.SetBicho(visto);
    if (entrada != nullptr) estimulo.objetivo.SetBichoEnPosicion(visto, {entrada->posicion, entrada->poligono});
    estimulo.valor = valor;
    if (!aliado && IsGranadero(dueno) && visto->TieneCompaneroCerca() &&
        Distancia2(visto->GetPosicion(), dueno->GetPosicion()) > DISTANCIA_GRUPO_LEJANO)
        estimulo.tipo = ESTIMULO_GRUPO_LEJANO;
}

void Sentidos::OfreceCuerpo(Bicho* visto, int32_t tipoNuevo, int32_t tipoVisto)
{
    int32_t nodo = ListaEnArray<CuerpoVisto>::FIN;
    if (cuerposVistos.IsCreada())
        for (int32_t n = cuerposVistos.GetPrimero(); n != ListaEnArray<CuerpoVisto>::FIN;
             n = cuerposVistos.GetSiguiente(n))
            if (cuerposVistos.Get(n).bicho.Get() == visto) nodo = n;
    if (nodo != ListaEnArray<CuerpoVisto>::FIN && cuerposVistos.Get(nodo).atendido) return;
    int32_t tipo = tipoVisto;
    if (nodo == ListaEnArray<CuerpoVisto>::FIN) {
        CuerpoVisto nuevo;
        nuevo.bicho.Enlaza(visto);
        cuerposVistos.Anade(nuevo);
        tipo = tipoNuevo;
    }
    OfreceBichoSimple(visto, tipo, DESEMPATE_NINGUNO);
}

void Sentidos::PreguntaBicho(Bicho* visto, bool esPunto)
{
    RespuestaPregunta r;
    visto->RecibeEvento(EVENTO_PREGUNTA, &r);
    int32_t tipo = 0;
    if (r.codigo == 1 || r.codigo == 2) tipo = esPunto ? 0 : 23;
    if (r.codigo == 3 || r.codigo == 4) tipo = esPunto ? 21 : 19;
    if (r.codigo == 5 || r.codigo == 6) tipo = esPunto ? 22 : 20;
    if (tipo == 0 || !PasaFiltro(tipo)) return;
    ReferenciaObjetivo ref;
    if (r.codigo % 2 == 1)
        ref.SetBicho(r.entidad);
    else
        ref.SetPunto(r.punto);
    if (ref.IsVacia()) return;
    const float d = DistanciaA(r.codigo % 2 == 1 ? ref.GetPosicion() : ref.GetPosPunto());
    if (!Gana(tipo, DESEMPATE_DISTANCIA, d, 0)) return;
    Reemplaza(tipo);
    estimulo.objetivo.Asigna(ref);
}

void Sentidos::ClasificaBichoVisto(Bicho* visto, const EntradaVisto* entrada, bool cerca)
{
    const uint32_t e = visto->GetEstado(PALABRA_ESTADO);
    const uint32_t e2 = visto->GetEstado(PALABRA_ESTADO_2);
    const uint32_t fl = visto->GetEstado(PALABRA_FLAGS);
    const bool invasion = (flagsAlerta & ALERTA_INVASION) != 0;
    if (e & 0x20) {
        if (!PasaFiltro(1) || visto->GetPoligono() == nullptr) return;
        const uint32_t valor = ValorVisto(visto);
        const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
        if (!Gana(1, DESEMPATE_VALOR, DistanciaA(pos), valor)) return;
        Reemplaza(1);
        estimulo.objetivo.SetBicho(visto);
        estimulo.valor = valor;
        return;
    }
    if (e & 0x2) return OfreceEnemigo(visto, entrada, false);
    if (e & 0x100) {
        if (modo == 2 || (modo == 1 && cerca)) {
            OfreceEnemigo(visto, entrada, true);
            visto->RecibeEvento(EVENTO_ALIADO_VISTO, dueno);
        }
        return;
    }
    if (e & 0x200) {
        if (cerca && (modo == 1 || modo == 2)) OfreceEnemigo(visto, entrada, true);
        return;
    }
    if (e2 & 0x10) {
        if (!IsGranadero(dueno) || !PasaFiltro(ESTIMULO_GRANADERO)) return;
        const PosicionObjetivo pos{visto->GetPosicion(), visto->GetPoligono()};
        if (!Gana(ESTIMULO_GRANADERO, DESEMPATE_DISTANCIA, DistanciaA(pos), 0)) return;
        Reemplaza(ESTIMULO_GRANADERO);
        estimulo.objetivo.SetBicho(visto);
        estimulo.posicion = pos;
        return;
    }
    if (e & 0x200000) {
        if (!invasion) OfreceCuerpo(visto, 31, 36);
        return;
    }
    if (e & 0x100000) return OfreceCuerpo(visto, 30, 35);
    if (e & 0x400) return PreguntaBicho(visto, false);
    if (e & 0x40) {
        Enlace<Bicho> enlace(visto);
        pasosVistos.Anade(enlace);
        return;
    }
    if (e & 0x4000) {
        if (IsTeatrilloFiltrado(visto)) return;
        return OfreceEnemigo(visto, entrada, false);
    }
    if (e & 0x800) return OfreceBichoSimple(visto, 8, DESEMPATE_DISTANCIA);
    if (e & 0x20000000) return OfreceBichoSimple(visto, 17, DESEMPATE_DISTANCIA);
    if (e & 0x1000) return OfreceBichoSimple(visto, 41, DESEMPATE_DISTANCIA);
    if (e & 0x80) {
        if (!invasion) recuerdo.Actualiza(visto);
        return;
    }
    if (e & 0x8000) {
        if (!invasion && !(fl & 0x200)) OfreceBichoSimple(visto, 45, DESEMPATE_DISTANCIA);
        return;
    }
    if (e & 0x20000) {
        if (!invasion && !(fl & 0x200)) OfreceBichoSimple(visto, 44, DESEMPATE_DISTANCIA);
        return;
    }
    if (e & 0x40000) {
        Enlace<Bicho> enlace(visto);
        objetosDosPuntosVistos.Anade(enlace);
        return;
    }
    if ((e & (0x80000 | 0x8000000)) || (e2 & 0x2)) return OfreceBichoSimple(visto, 32, DESEMPATE_DISTANCIA);
    if (e & 0x4000000) return OfreceBichoSimple(visto, 16, DESEMPATE_DISTANCIA);
    if (e2 & 0x40) {
        if (!invasion && !(e2 & 0x800)) OfreceBichoSimple(visto, 46, DESEMPATE_DISTANCIA);
        return;
    }
    if (e & 0x1000000) {
        if (!invasion && !(e2 & 0x800)) OfreceBichoSimple(visto, 47, DESEMPATE_DISTANCIA);
        return;
    }
    if (e2 & 0x20) return OfreceBichoSimple(visto, 33, DESEMPATE_NINGUNO);
    if (e2 & 0x1) {
        if (visto->IsCargado()) {
            Enlace<Bicho> enlace(visto);
            escondrijosVistos.Anade(enlace);
        }
        return;
    }
    if (e2 & 0x100) {
        if (!invasion) OfreceBichoSimple(visto, 9, DESEMPATE_NINGUNO);
        return;
    }
    if (e2 & 0x200) {
        if (invasion) return;
        visto->RecibeEvento(EVENTO_DUDOSO, reinterpret_cast<void*>(static_cast<uintptr_t>(e2 >> 9)));
        OfreceBichoSimple(visto, ESTIMULO_DUDOSO, DESEMPATE_GANA);
    }
}

void Sentidos::OfrecePunto(Dummy* punto, int32_t tipo, bool gate, bool filtro)
{
    Bicho* dueNo = punto->dueno;
    if (filtro && IsTeatrilloFiltrado(dueNo)) return;
    if (gate && !PasaFiltro(tipo)) return;
    if (tipo == ESTIMULO_PUNTO && IsEnAccionRetrasado(dueNo)) alerta = 1;
    Vector3D donde;
    PoligonoMapa* poligono = nullptr;
    if (!punto->GetPosicion(donde, poligono)) return;
    if (!Gana(tipo, DESEMPATE_DISTANCIA, DistanciaA({donde, poligono}), 0)) return;
    Reemplaza(tipo);
    estimulo.objetivo.SetPunto(punto);
}

void Sentidos::ClasificaPuntoVisto(Dummy* punto, bool cerca)
{
    const uint32_t f = static_cast<uint32_t>(punto->flags);
    if (f & 0x2) return OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
    if (f & 0x100) {
        if (cerca && (modo == 1 || modo == 2)) {
            OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
            if (punto->dueno != nullptr) punto->dueno->RecibeEvento(EVENTO_ALIADO_VISTO, dueno);
        }
        return;
    }
    if (f & 0x200) {
        if (cerca && (modo == 1 || modo == 2)) OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
        return;
    }
    if (f & 0x400) {
        if (punto->dueno != nullptr) PreguntaBicho(punto->dueno, true);
        return;
    }
    if (f & 0x4000) OfrecePunto(punto, ESTIMULO_PUNTO, true, true);
}

// ---- Hearing ------------------------------------------------------------------------------------

void Sentidos::OfreceRuido(const Ruido* ruido, int32_t tipo)
{
    if (!PasaFiltro(tipo)) return;
    Bicho* fuente = ruido->bicho;
    const bool invasion = (flagsAlerta & ALERTA_INVASION) != 0;
    PosicionObjetivo sujeto{ruido->posicion, ruido->poligono};
    Bicho* objeto = fuente;
    ReferenciaObjetivo objetivo;
    float distancia = DistanciaA(sujeto);
    switch (ruido->tipo) {
    case 1: {
        if (fuente == nullptr) return;
        objetivo.SetBicho(fuente);
        if (fuente->GetBandoDefinido() == BANDO_ALEMAN) {
            RespuestaPregunta r;
            fuente->RecibeEvento(EVENTO_PREGUNTA, &r);
            objetivo.Limpia();
            if (r.entidad != nullptr)
                objetivo.SetBicho(r.entidad);
            else if (r.punto != nullptr)
                objetivo.SetPunto(r.punto);
        }
        Bicho* blanco = objetivo.GetBicho();
        if (blanco == nullptr || blanco->GetTipoCompor() == 74) return;
        objeto = blanco;
        distancia = DistanciaA(objetivo.GetDummy() != nullptr ? objetivo.GetPosPunto() : objetivo.GetPosicion());
        const bool ganaSinEmpate = PrioridadEstimulo(tipo) > PrioridadEstimulo(estimulo.tipo);
        if (ganaSinEmpate && fuente->GetBandoDefinido() == BANDO_ALIADO && IsTeatrilloFiltrado(fuente)) return;
        break;
    }
    case 4:
    case 16:
        if (fuente != nullptr && fuente == bichoIgnorado.Get()) return;
        if (ruido->tipo == 16 && invasion) return;
        if (GetTipoEstimulo(estimulo.tipo).alerta) alerta = 1;
        break;
    case 12:
        if (GetTipoEstimulo(estimulo.tipo).alerta) alerta = 1;
        break;
    case 5:
    case 6:
        if (invasion) return;
        break;
    case 7: {
        if (invasion) return;
        RespuestaPosicion r;
        if (fuente != nullptr) fuente->RecibeEvento(EVENTO_POSICION_RUIDO, &r);
        if (r.rellena) distancia = DistanciaA(r.posicion);
        break;
    }
    case 8:
        if (dueno->IsEstado(PALABRA_OTROS_FLAGS, 0x10)) return;
        break;
    case 13: {
        if (invasion) return;
        RespuestaPosicion r;
        if (fuente != nullptr) fuente->RecibeEvento(EVENTO_POSICION_GRANADA, &r);
        if (r.rellena) {
            sujeto = r.posicion;
            objeto = nullptr;
            distancia = DistanciaA(sujeto);
        }
        break;
    }
    default: break;
    }
    if (!Gana(tipo, DESEMPATE_DISTANCIA, distancia, 0)) return;
    Reemplaza(tipo);
    CopiaRuido(estimulo.ruido, ruido);
    estimulo.posicion = sujeto;
    estimulo.SetObjeto(objeto);
    if (!objetivo.IsVacia()) estimulo.objetivo.Asigna(objetivo);
}

void Sentidos::RecogeOido()
{
    Oido* oido = dueno->GetOido();
    if (oido == nullptr) return;
    CIteradorLista<Ruido*> it;
    for (it.Inicia(&oido->GetOidos(), true); !it.IsFinal(); it.Avanza()) {
        Ruido* ruido = it.Actual();
        if (ruido == nullptr || ruido->bicho == dueno) continue;
        const int32_t tipo = TipoEstimuloDeRuido(ruido->tipo);
        if (tipo != 0) OfreceRuido(ruido, tipo);
    }
}
