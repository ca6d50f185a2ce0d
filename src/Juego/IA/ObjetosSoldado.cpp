#include "Juego/IA/ObjetosSoldado.h"

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/IA/UniformesSoldado.h"
#include "data/ParGlobal.h"

namespace {

constexpr uint32_t ENTIDAD_MUERTA = 0x1;
constexpr uint32_t ENTIDAD_DESTRUIDA = 0x20;
// A crate whose contents are taken out of it.
constexpr int32_t OBJ_CONTENEDOR = 63;
// The weapon kind of the pistol a sniper or grenadier is given beside its weapon.
constexpr int32_t ARMA_PISTOLA_UNIFORME = 2;
// The lists a soldier's uniform item enters (SELE, VISI, CHOC and EJEC).
constexpr uint16_t LISTAS_UNIFORME = 77;

bool IsArmaVirtual() { return g_ParGlobal != nullptr && g_ParGlobal->armaVirtual; }
bool IsUniformeVirtual() { return g_ParGlobal != nullptr && g_ParGlobal->uniformeVirtual; }

}  // namespace

int32_t DaArmasSoldado(Bicho* dueno, const char* animacion, bool& sinArma)
{
    sinArma = false;
    if (dueno == nullptr) return 0;
    if (IsArmaVirtual()) return GetTipoObjetoArmaDeAnimacion(dueno, animacion);
    bool conArma = false;
    CreaArmaDeAnimacion(dueno, animacion, conArma);
    if (!conArma) {
        sinArma = true;
        return 0;
    }
    if ((dueno->TieneObjetoDeTipo(OBJ_RIFLE_FRANCO) || dueno->TieneObjetoDeTipo(OBJ_GRANADA_GRANADERO)) &&
        !dueno->TieneObjetoDeTipo(OBJ_PISTOLA)) {
        AtributosAnimacion atributos;
        BuscaUniforme(animacion, atributos);
        CreaArmaInventario(dueno, ARMA_PISTOLA_UNIFORME, atributos.japones, nullptr, 0);
    }
    return 0;
}

Bicho* DaUniformeSoldado(Bicho* dueno, const char* animacion, int32_t& claseUniforme)
{
    if (dueno == nullptr || dueno->TieneObjetoDeTipo(OBJ_TRAJE)) return nullptr;
    claseUniforme = 0;
    if (IsUniformeVirtual()) return nullptr;
    char macro[TAM_NOMBRE_ENTIDAD];
    if (!GetNombreUniforme(macro, sizeof macro, animacion)) return nullptr;
    Bicho* uniforme = CreaObjetoPersonajeMacro(macro, "U_", dueno->GetNombre(), dueno->GetPosicion(),
                                               GetNombreEscenarioMundo(dueno->GetEscenario()), LISTAS_UNIFORME);
    if (uniforme == nullptr) return nullptr;
    dueno->CogeObjeto(uniforme, 0, -1, -1);
    claseUniforme = GetPalabraObjeto(uniforme, 1);
    return uniforme;
}

void CalculaArmasEspeciales(Bicho* dueno, int32_t& armaEspecial, int32_t& armaEspecial2)
{
    armaEspecial = armaEspecial2 = 0;
    if (dueno == nullptr) return;
    static constexpr struct {
        int32_t tipoObjeto;
        int32_t arma;
    } ESPECIALES[] = {{OBJ_RIFLE, 7}, {OBJ_RIFLE_FRANCO, 8}, {OBJ_METRALLETA, 1}, {OBJ_ARPON, 11}};
    for (const auto& e : ESPECIALES) {
        if (dueno->TieneObjetoDeTipo(e.tipoObjeto)) armaEspecial = e.arma;
    }
    if (dueno->TieneObjetoDeTipo(OBJ_PISTOLA)) armaEspecial2 = 2;
}

bool IsArmaEspecial(int32_t armaEspecial, int32_t tipoObjeto)
{
    switch (tipoObjeto) {
    case OBJ_RIFLE: return armaEspecial == 7;
    case OBJ_RIFLE_FRANCO: return armaEspecial == 8;
    case OBJ_METRALLETA: return armaEspecial == 1;
    case OBJ_ARPON: return armaEspecial == 11;
    default: return false;
    }
}

void SueltaTodo(Bicho* dueno)
{
    if (dueno == nullptr || dueno->GetObjetosPortados() == nullptr) return;
    const Bicho* lugar = dueno->GetPoligono() != nullptr ? dueno : dueno->GetVehiculo();
    if (lugar == nullptr || lugar->GetPoligono() == nullptr) return;
    const Vector3D posicion = lugar->GetPosicion();
    PoligonoMapa* suelo = lugar->GetPoligono();
    const int32_t escena = GetEscenarioDePoligono(suelo);
    // Each pass takes the first item off the list; an item that would not come off (it stays
    // first) ends the walk rather than looping on it.
    Bicho* anterior = nullptr;
    while (Bicho* objeto = dueno->GetObjetosPortados()->GetObjetoEn(0)) {
        if (objeto == anterior) break;
        anterior = objeto;
        const int32_t tipo = objeto->GetTipoCompor();
        const bool armaLimitada =
            (IsArmaConMunicion(tipo) || tipo == OBJ_GRANADA_GRANADERO) && IsArmaConMunicionLimitada(objeto);
        if (armaLimitada || tipo == OBJ_BAZOOKA || IsTrajeTipo4(objeto)) {
            dueno->QuitaObjeto(objeto);
        } else {
            dueno->SacaObjetoDeGrupo(objeto, posicion.x, posicion.y, posicion.z, suelo, escena);
        }
    }
}

void CogeObjetoSoldado(Bicho* dueno, Bicho* objeto)
{
    if (dueno == nullptr || objeto == nullptr || dueno->GetObjetosPortados() == nullptr) return;
    if (IsObjetoContable(objeto)) {
        Bicho* pila = dueno->BuscaPilaParaObjeto(objeto);
        if (pila != nullptr && PuedenFusionarseObjetos(pila, objeto)) {
            Bicho* gastado = dueno->FusionaObjeto(objeto);
            if (gastado == nullptr) return;
            if (gastado == objeto) {
                objeto->SetVisible(0);
                QuitaBichoListasMundo(objeto, LISTAS_TODAS);
            } else {
                // The carried stack was used up: the new item takes its place.
                dueno->SueltaYOculta(gastado);
                QuitaBichoListasMundo(gastado, LISTAS_TODAS);
                dueno->CogeObjeto(objeto, 0, -1, -1);
            }
            gastado->AvisaBajaCompor();
            BorraBichoMundo(gastado);
            return;
        }
    }
    if (objeto->GetTipoCompor() == OBJ_CONTENEDOR) {
        objeto->PasaObjetosA(dueno);
        if (objeto->GetNumObjetos() == 0) {
            objeto->SetVisible(0);
            QuitaBichoListasMundo(objeto, LISTA_SELE);
        }
        return;
    }
    if (dueno->CabeObjeto(objeto)) dueno->CogeObjeto(objeto, 0, -1, -1);
}

bool PuedeCogerObjetoSoldado(Bicho* dueno, Bicho* objeto)
{
    if (dueno == nullptr || objeto == nullptr) return false;
    if (objeto->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTA | ENTIDAD_DESTRUIDA) || objeto->GetPortador() != nullptr)
        return false;
    return dueno->CabeObjeto(objeto);
}
