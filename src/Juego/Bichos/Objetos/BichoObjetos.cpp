// The bicho's own operations over the items it carries: whether an item may change hands, which
// carried stack a new item joins and what the merge does.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/CarasIntendencia.h"

namespace {

constexpr uint32_t ENTIDAD_MUERTO = 0x1, ENTIDAD_MATADO = 0x20, ENTIDAD_PROTEGIDO = 0x20000000;
constexpr uint32_t CRIATURA_FUERA_DE_COMBATE = 0x8000000, CRIATURA_80000 = 0x80000, CRIATURA_100 = 0x100;
constexpr uint32_t CRIATURA2_2 = 0x2;
constexpr int32_t TIPO_NO_SUSTRAIBLE = 99;
constexpr uint32_t AYUDA_DOCUMENTOS_JUNTOS = 0x444F4A55;  // "DOJU"

bool MuertoOFuera(const Bicho* b)
{
    return b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO | ENTIDAD_MATADO) ||
           b->IsEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE);
}

// Weapons and suits stay with a carrier that still holds on to them.
bool ReglaArmas(int32_t tipo)
{
    switch (tipo) {
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 35:
    case 36:
    case 56:
    case 80: return false;
    default: return true;
    }
}

int32_t W(const Bicho* b, int32_t n) { return GetPalabraObjeto(b, n); }
void Suma(Bicho* b, int32_t n, int32_t v) { SetPalabraObjeto(b, n, W(b, n) + v); }

}  // namespace

bool Bicho::IsTransferibleA(const Bicho* receptor) const
{
    if (receptor == nullptr) return true;
    if (enUso || portador == nullptr) return false;
    if (portador->bandoActual == BANDO_ALIADO) {
        if (receptor->bandoActual != BANDO_ALEMAN) return true;
        if (MuertoOFuera(receptor) || receptor->IsEstado(PALABRA_CRIATURA, CRIATURA_80000 | CRIATURA_100) ||
            receptor->IsEstado(PALABRA_CRIATURA_2, CRIATURA2_2)) {
            return true;
        }
        return transferibleAAleman != 0;
    }
    if (portador->bandoActual == BANDO_ALEMAN) return MuertoOFuera(portador) || IsSustraible();
    return true;
}

bool Bicho::IsSustraible() const
{
    if (portador == nullptr || tipoCompor == TIPO_NO_SUSTRAIBLE) return false;
    const Bicho* p = portador;
    if (MuertoOFuera(p)) return p->IsEstado(PALABRA_ENTIDAD, ENTIDAD_PROTEGIDO) ? ReglaArmas(tipoCompor) : true;
    if (p->bandoActual == BANDO_ALEMAN &&
        (!p->IsEstado(PALABRA_CRIATURA, CRIATURA_100) || p->IsEstado(PALABRA_CRIATURA, CRIATURA_80000) ||
         p->IsEstado(PALABRA_CRIATURA_2, CRIATURA2_2))) {
        return ReglaArmas(tipoCompor);
    }
    return true;
}

Bicho* Bicho::BuscaPilaParaObjeto(Bicho* objeto)
{
    if (objeto == nullptr || objetosPortados == nullptr) return nullptr;
    ObjetosPortados& p = *objetosPortados;
    const int32_t tipo = objeto->tipoCompor;
    if (IsArmaConMunicion(tipo)) {
        if (!IsArmaConMunicionLimitada(objeto)) return nullptr;
        const int32_t w = GetTipoArmaDeObjeto(tipo);
        Bicho* s = p.BuscaCargador(w, objeto);
        return s != nullptr ? s : p.BuscaArmaMunicionLimitada(w, objeto);
    }
    switch (tipo) {
    case OBJ_CARGADOR: {
        const int32_t m = W(objeto, 2);
        Bicho* s = p.BuscaCargador(m, objeto);
        return s != nullptr ? s : p.BuscaArmaMunicionLimitada(m, objeto);
    }
    case 19:
    case 29:
    case 37:
    case 39:
    case 40:
    case 55:
    case 94:
    case 103:
    case 109:
    case 122:
    case 125: return p.BuscaPorTipo(tipo, objeto);
    case OBJ_JERINGUILLA: return p.BuscaPorTipo(OBJ_AMPOLLA, nullptr);
    case OBJ_AMPOLLA: {
        Bicho* s = p.BuscaPorTipo(OBJ_AMPOLLA, objeto);
        return s != nullptr ? s : p.BuscaPorTipo(OBJ_JERINGUILLA, nullptr);
    }
    case OBJ_TRAJE: {
        if (!IsTrajeTipo4(objeto)) return nullptr;
        Bicho* s = p.BuscaUniformeDeRango(W(objeto, 1), objeto);
        return s != nullptr ? s : p.BuscaTrapo(W(objeto, 1), nullptr);
    }
    case OBJ_TRAPO: return p.BuscaUniformeDeRango(W(objeto, 1), nullptr);
    default: return nullptr;
    }
}

Bicho* Bicho::FusionaObjeto(Bicho* objeto)
{
    Bicho* s = BuscaPilaParaObjeto(objeto);
    if (s == nullptr) return nullptr;
    const int32_t tipo = objeto->tipoCompor;
    if ((IsArmaConMunicion(tipo) || tipo == OBJ_CARGADOR) && s->tipoCompor == tipo) {
        if (tipo == OBJ_CARGADOR) {
            FusionaCargadores(s, objeto);
        } else {
            FusionaArmas(s, objeto);
        }
        return objeto;
    }
    if (tipo == OBJ_CARGADOR) {
        CargaArmaConCargador(s, objeto);
        return objeto;
    }
    if (IsArmaConMunicion(tipo)) {
        CargaArmaConCargador(objeto, s);
        return s;
    }
    switch (tipo) {
    case 29:
    case 37:
    case 55:
    case 94:
    case 103:
    case 109: Suma(s, 0, W(objeto, 0)); return objeto;
    case 39:
    case 40: Suma(s, 2, W(objeto, 2)); return objeto;
    case 19:
        Suma(s, 1, W(objeto, 1));
        Suma(s, 0, W(objeto, 0));
        return objeto;
    case OBJ_AMPOLLA:
        if (s->tipoCompor == OBJ_AMPOLLA) {
            Suma(s, 1, W(objeto, 1));
            Suma(s, 0, W(objeto, 0));
        } else {
            Suma(s, 0, W(objeto, 1));
        }
        return objeto;
    case OBJ_JERINGUILLA: Suma(objeto, 0, W(s, 1)); return s;
    case 122:
        if (!s->enUso) Suma(s, 45, W(objeto, 45));
        return objeto;
    case OBJ_TRAPO:
        if (s->datosTipo == nullptr || objeto->datosTipo == nullptr) return nullptr;
        Suma(s, 4, W(objeto, 0));
        return objeto;
    case OBJ_TRAJE:
        // Only a uniform stack takes a uniform's units and keys (a rag found as the stack has
        // no room for them).
        if (!IsTrajeTipo4(s) || s->datosTipo == nullptr || objeto->datosTipo == nullptr) return nullptr;
        Suma(s, 4, W(objeto, 4));
        ComporTraje::AnadeClaves(static_cast<DatosTraje*>(s->datosTipo),
                                 static_cast<const DatosTraje*>(objeto->datosTipo));
        return objeto;
    case OBJ_DOCUMENTOS:
        SetPalabraObjeto(s, 0, W(s, 0) | W(objeto, 0));
        // The whole set: its mission event (when it has one) on every merge that leaves it whole.
        if (W(s, 0) == 7) {
            if (W(s, 1) != 0) LanzaEventoIntendencia(uint32_t(W(s, 1)));
            s->textoAyuda = AYUDA_DOCUMENTOS_JUNTOS;
        }
        return objeto;
    default: return nullptr;
    }
}
