// Splitting item stacks: one unit of the stack becomes an item of its own, made by the stack's
// maker; the stack keeps the rest.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"

namespace {

int32_t W(const Bicho* b, int32_t n) { return GetPalabraObjeto(b, n); }
void Suma(Bicho* b, int32_t n, int32_t v) { SetPalabraObjeto(b, n, W(b, n) + v); }

bool EsDeTipo(const Bicho* b, int32_t tipo) { return b != nullptr && b->GetTipoCompor() == tipo; }

// A stack whose units sit in word `palabra` gives one unit to the item its maker makes.
template <typename Crea>
Bicho* SeparaUnidad(Bicho* pila, int32_t tipo, int32_t palabra, Crea crea)
{
    if (!EsDeTipo(pila, tipo) || W(pila, palabra) <= 1) return nullptr;
    Bicho* nuevo = crea();
    if (nuevo != nullptr) Suma(pila, palabra, -1);
    return nuevo;
}

DatosTraje* DatosUniforme(Bicho* b)
{
    return IsTrajeTipo4(b) && b->GetDatosTipo() != nullptr ? static_cast<DatosTraje*>(b->GetDatosTipo()) : nullptr;
}

}  // namespace

Bicho* SeparaCargadorDeArma(Bicho* arma)
{
    if (arma == nullptr || !IsArmaConMunicion(arma->GetTipoCompor())) return nullptr;
    const int32_t municion = W(arma, 1);
    if (municion == MUNICION_INFINITA || municion < 2) return nullptr;
    Bicho* cargador = CreaCargadorMacro(GetTipoArmaDeObjeto(arma->GetTipoCompor()), 0, 0, 0);
    if (cargador == nullptr) return nullptr;
    if (W(cargador, 0) < municion) {
        Suma(arma, 1, -W(cargador, 0));
    } else {
        SetPalabraObjeto(cargador, 0, municion);
        SetPalabraObjeto(arma, 1, 0);
    }
    return cargador;
}

Bicho* SeparaCargador(Bicho* cargador)
{
    if (!EsDeTipo(cargador, OBJ_CARGADOR)) return nullptr;
    Bicho* nuevo = CreaCargadorMacro(W(cargador, 2), 0, 0, 0);
    if (nuevo == nullptr) return nullptr;
    if (W(nuevo, 0) < W(cargador, 0)) {
        Suma(cargador, 0, -W(nuevo, 0));
        return nuevo;
    }
    BorraBichoMundo(nuevo);
    return nullptr;
}

Bicho* SeparaBotiquin(Bicho* b)
{
    return SeparaUnidad(b, OBJ_BOTIQUIN, 0, [] { return CreaBotiquinMacro(); });
}
Bicho* SeparaLataComida(Bicho* b)
{
    return SeparaUnidad(b, OBJ_LATA_COMIDA, 0, [] { return CreaLataComidaMacro(); });
}

Bicho* SeparaMina(Bicho* mina)
{
    if (mina == nullptr || (mina->GetTipoCompor() != OBJ_MINA && mina->GetTipoCompor() != OBJ_MINA_CONTRACARRO))
        return nullptr;
    return SeparaUnidad(mina, mina->GetTipoCompor(), 2, [mina] {
        return CreaMinaMacroEnPosicion(mina->GetPosicion().x, mina->GetPosicion().y, mina->GetPosicion().z,
                                       mina->GetPoligono(), mina->GetTipoCompor() == OBJ_MINA_CONTRACARRO ? 1 : 0);
    });
}

Bicho* SeparaAmpolla(Bicho* ampolla)
{
    Bicho* nueva = SeparaUnidad(ampolla, OBJ_AMPOLLA, 0, [] { return CreaAmpollaVenenoMacro(); });
    if (nueva != nullptr) Suma(ampolla, 1, -DOSIS_POR_AMPOLLA);
    return nueva;
}

Bicho* SeparaEscalaSabana(Bicho* escala)
{
    constexpr int32_t W_SABANAS = 45;
    if (!EsDeTipo(escala, OBJ_ESCALA_SABANA) || W(escala, W_SABANAS) <= 1) return nullptr;
    Bicho* nueva = CreaEscalaSabanaMacro();
    // A ladder in use keeps its sheets.
    if (nueva != nullptr && !escala->GetEnUso()) Suma(escala, W_SABANAS, -1);
    return nueva;
}

Bicho* SeparaGranada(Bicho* b)
{
    return SeparaUnidad(b, OBJ_GRANADA, 0, [] { return CreaGranadaMacro(1); });
}
Bicho* SeparaBombaGas(Bicho* b)
{
    return SeparaUnidad(b, OBJ_BOMBA_GAS, 0, [] { return CreaBombaGasMacro(1); });
}
Bicho* SeparaMolotov(Bicho* b)
{
    return SeparaUnidad(b, OBJ_MOLOTOV, 0, [] { return CreaMolotovMacro(1); });
}
Bicho* SeparaBombaHumo(Bicho* b)
{
    return SeparaUnidad(b, OBJ_BOMBA_HUMO, 0, [] { return CreaBombaHumoMacro(1); });
}

Bicho* SeparaArma(Bicho* arma)
{
    if (arma == nullptr || !IsArmaConMunicion(arma->GetTipoCompor())) return nullptr;
    return SeparaUnidad(arma, arma->GetTipoCompor(), 0, [arma] {
        return CreaArmaMacro(GetTipoArmaDeObjeto(arma->GetTipoCompor()), GetJaponesArma(arma));
    });
}

Bicho* SeparaTabaco(Bicho* tabaco)
{
    if (!EsDeTipo(tabaco, OBJ_TABACO) || W(tabaco, 1) <= 1) return nullptr;
    Bicho* nuevo = CreaTabacoMacro();
    if (nuevo == nullptr) return nullptr;
    Suma(tabaco, 1, -1);
    if (W(nuevo, 0) < W(tabaco, 0)) {
        Suma(tabaco, 0, -W(nuevo, 0));
    } else {
        SetPalabraObjeto(nuevo, 0, 0);
    }
    return nuevo;
}

Bicho* SeparaUniforme(Bicho* uniforme)
{
    DatosTraje* datos = DatosUniforme(uniforme);
    if (datos == nullptr || datos->unidades <= 1) return nullptr;
    const DatosTraje antes = *datos;
    const int32_t clave = ComporTraje::SacaClaveUnidad(datos);
    Bicho* nuevo = CreaUniformeMacro(clave);
    if (nuevo == nullptr) {
        // Nothing was made: the stack keeps its unit and its key.
        *datos = antes;
        return nullptr;
    }
    const int32_t parte = antes.desgaste / antes.unidades;
    SetPalabraObjeto(nuevo, 4, parte);
    datos->desgaste -= parte;
    return nuevo;
}

Bicho* SeparaTrapoDeUniforme(Bicho* uniforme)
{
    DatosTraje* datos = DatosUniforme(uniforme);
    if (datos == nullptr) return nullptr;
    const int32_t minimo = GetMinRetalesUniforme() * datos->unidades;
    if (datos->desgaste <= minimo) return nullptr;
    Bicho* trapo = CreaTrapoMacro(datos->rango, 0);
    if (trapo == nullptr) return nullptr;
    const int32_t retales = W(trapo, 0);
    if (minimo + retales < datos->desgaste) {
        datos->desgaste -= retales;
    } else {
        SetPalabraObjeto(trapo, 0, datos->desgaste - minimo);
        datos->desgaste = minimo;
    }
    return trapo;
}
