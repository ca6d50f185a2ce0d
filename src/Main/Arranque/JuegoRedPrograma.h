// The running game as the network turn loop sees it: the application's mission, its order
// dispatcher, its world's check block, the shared game's save, load and restart, the debug flags
// the cheats move, and leaving the game for the menus.
#pragma once

#include <cstdint>
#include <string>

#include "net/PartidaRed.h"

class JuegoRedPrograma : public JuegoRed {
public:
    // The mission the network game plays, for its restart.
    void SetMision(const std::string& carpeta, const std::string& fichero)
    {
        this->carpeta = carpeta;
        this->fichero = fichero;
    }

    bool HayMision() override;
    bool DescuentaPausa() override;
    void ActualizaMision(bool mundo) override;
    int32_t GetNumOrdenesPendientes() override;
    uint32_t GetBytesOrdenesPendientes() override;
    void VuelcaOrdenes(BufferBytes& destino) override;
    int32_t AplicaOrdenes(BufferBytes& ordenes, int32_t cuenta) override;
    // Each order decoded against the running world and described as the dispatcher's trace
    // describes it, followed by its parameter bytes in hexadecimal.
    std::vector<std::string> DescribeOrdenes(BufferBytes& ordenes, int32_t cuenta) override;
    bool BloqueMundo(std::vector<uint8_t>& bloque, std::vector<std::string>& nombres) override;
    void ChecksumDatos(uint32_t& primera, uint32_t& segunda) override;
    bool GrabaPartida(const char* nombre) override;
    bool CargaPartida(const char* nombre) override;
    bool ReiniciaMision() override;
    // The active profile's name and its stored network quick save ("-" stands for none); the
    // mission is the player session's, or the network game's own.
    std::string GetNombrePerfil() override;
    std::string GetMisionSesion() override;
    bool GetQuicksavePerfil(std::string& identidad, std::string& mision) override;
    void GuardaQuicksavePerfil(const std::string& identidad, const std::string& mision) override;
    // No developer keys exist in this program yet: a peer's cheats are refused.
    bool IsTeclasDesarrollo() override { return false; }
    void CambiaOpcionDepuracion(int32_t flag, int32_t valor) override;
    int32_t GetOpcionDepuracion(int32_t flag) override;
    void LanzaEvento(int32_t evento) override;
    void ActualizaChichinabos() override;
    // The network briefing screen (kind 11) while it is the current screen.
    bool IsBriefingRed() override;
    bool PasoBriefing() override;
    void CierraBriefing() override;
    void LiberaBriefing() override;
    void Sale() override;

private:
    std::string carpeta, fichero;
};
